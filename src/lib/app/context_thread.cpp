/*
 * Runs the configuration build on a thread with a larger stack and carries its result, or its
 * exception as a Failure, back to the waiting caller.
 */
#include "app/context_thread.h"

#include <pthread.h>

#include <exception>
#include <optional>
#include <string>

#include "app/stop.h"

namespace meridel::desktop {
namespace {

struct Job {
    const std::function<Result<ConfigContext>()>* build;
    std::optional<Result<ConfigContext>> outcome;
};

// An exception leaving a thread's start function would terminate the process without the reason,
// so both handlers turn it into an outcome.
void* run_job(void* data) {
    auto* job = static_cast<Job*>(data);
    pthread_setname_np(pthread_self(), "meridel-config");
    try {
        job->outcome.emplace((*job->build)());
    } catch (const std::exception& error) {
        job->outcome.emplace(Failure{error.what()});
    } catch (...) {
        job->outcome.emplace(Failure{"unknown exception"});
    }
    return nullptr;
}

}  // namespace

ConfigContext build_context_on_thread(const std::function<Result<ConfigContext>()>& build) {
    // The job lives on this stack and the thread writes into it, which holds only because the join
    // comes before any read or return.
    Job job{&build, std::nullopt};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_t thread{};
    // If the stack size is refused, no thread is started and thread must not be joined.
    const bool created = pthread_attr_setstacksize(&attributes, kContextThreadStack) == 0 &&
                         pthread_create(&thread, &attributes, run_job, &job) == 0;
    pthread_attr_destroy(&attributes);
    if (!created) stop("unable to create thread with 8MiB stack");
    pthread_join(thread, nullptr);

    if (!job.outcome || !job.outcome->ok()) {
        const std::string reason = job.outcome ? job.outcome->error() : "no result";
        stop("the generated configuration context panicked during creation: " + reason);
    }
    return std::move(*job.outcome).value();
}

}  // namespace meridel::desktop
