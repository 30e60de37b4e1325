// A header may not bring the database to its includers.
#include <sqlite3.h>
