/*
 * Runs delayed callbacks as coroutines on the one Instance, which also holds their shared state: a
 * single slot for the pending call, and a tap count with the routine that ends the wait for a
 * second tap. That Instance has to exist before anything here is called, as it is used without a
 * check.
 */
#include "kit/Instance.h"
#include "kit/Utils.h"

namespace pemby::Utils {

void Invoke(Function function, float waitTime) {
    Instance& host = *Instance::instance;
    // One slot serves all callers, so a new call replaces the pending one, and an empty function
    // merely cancels it.
    host.invoco.Stop();
    if (function) host.invoco = host.StartCoroutine(InvoCoroutine(std::move(function), waitTime));
}

Routine InvoCoroutine(Function function, float waitTime) {
    co_await Seconds(waitTime);
    function();
}

void ClickStart(float waitTime, Function oneClick, Function twoClick) {
    Instance& host = *Instance::instance;
    if (++host.clickNumber > 1) {
        // With a waitTime of 0.3, a lone tap runs oneClick after 0.3 seconds; a second tap within
        // that time drops the wait and leads to twoClick.
        host.co.Stop();
        host.StartCoroutine(ClickReset(0, std::move(oneClick), std::move(twoClick)));
    } else {
        host.co = host.StartCoroutine(ClickReset(waitTime, std::move(oneClick), std::move(twoClick)));
    }
}

Routine ClickReset(float waitTime, Function oneClick, Function twoClick) {
    co_await Seconds(waitTime);
    // Reads and clears the count before the callbacks run. If a third tap started another reset
    // meanwhile, that one finds 0 and calls neither.
    const int taps = std::exchange(Instance::instance->clickNumber, 0);
    if (taps == 1) oneClick();
    if (taps > 1) twoClick();
}

Routine Active(std::vector<Ref<GameObject>> targets, float time, bool gradually, float graduallyTime, bool OnOff) {
    co_await Seconds(time);
    for (const Ref<GameObject>& target : targets) {
        if (!target) continue;
        target->SetActive(OnOff);
        // With a time of 1 and a gap of 0.5, three targets switch at 1, 1.5 and 2 seconds; an
        // empty reference is skipped without a gap.
        if (gradually) co_await Seconds(graduallyTime);
    }
}

void StartActive(std::vector<Ref<GameObject>> targets, float time, bool gradually, float graduallyTime, bool OnOff) {
    if (targets.empty()) return;
    Instance::instance->StartCoroutine(Active(std::move(targets), time, gradually, graduallyTime, OnOff));
}

void StopAllCoroutines() {
    Instance::instance->StopAllCoroutines();
}

}  // namespace pemby::Utils
