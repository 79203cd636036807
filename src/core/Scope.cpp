#include "core/Scope.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcFlow, "vuskhold.flow")

Task<> LogFailure(Task<> task)
{
    try {
        co_await task;
    } catch (const std::exception& error) {
        qCCritical(lcFlow) << "A flow failed:" << error.what();
    }
}

} // namespace

Scope::~Scope()
{
    // An end step that runs while its flow is dropped may start another.
    while (IsBusy())
        Clear();
}

void Scope::Start(Task<> task)
{
    Task<> logged = LogFailure(std::move(task));
    const auto root = std::exchange(logged.m_handle, {});
    const auto flow = std::make_shared<Detail::Flow>(root, [this](Detail::Flow* ended) {
        std::erase_if(m_flows, [ended](const auto& owned) { return owned.get() == ended; });
    });
    root.promise().flow = flow.get();
    m_flows.push_back(flow);
    flow->Start();
}

void Scope::Clear()
{
    const auto flows = std::exchange(m_flows, {});
    // Marked first, so that one flow's clean-up cannot wake another.
    for (const auto& flow : flows)
        flow->MarkDropped();
    for (auto flow = flows.rbegin(); flow != flows.rend(); ++flow)
        (*flow)->Drop();
}
