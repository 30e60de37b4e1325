// The tortoise game's keys in the persistent store: none, as nothing of it is kept
// between runs. A key it comes to keep is written here, once.
#pragma once

namespace mm::tortoise::keys {}
