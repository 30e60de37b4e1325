/*
 * Ties coroutines and components to the current engine: a wait leaves its wake-up conditions in
 * the coroutine's promise, and a component passes itself along as the owner of what it starts or
 * stops.
 */
#include "platform/sequence.h"

#include "platform/engine.h"

namespace mm {

void WaitAwaiter::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    auto& clock = Engine::current().clock();
    p.resume = kind;
    // With the clock at 10, wait(5.5) stores 15.5.
    p.until = clock.now + seconds;
    p.frame = clock.frame;
}

void Component::startSequence(Sequence sequence) { Engine::current().startSequence(*this, std::move(sequence)); }
void Component::stopSequences() { Engine::current().stopSequences(*this); }
void Component::invoke(const std::string& name, std::function<void()> fn, double delay, double repeat) {
    Engine::current().invoke(*this, name, std::move(fn), delay, repeat);
}
void Component::cancelInvoke(const std::string& name) { Engine::current().cancelInvoke(*this, name); }

}  // namespace mm
