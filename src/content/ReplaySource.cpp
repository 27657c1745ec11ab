#include "content/ReplaySource.h"

#include <cstdlib>

#include "content/BuildPlan.h"

namespace content {

std::unique_ptr<platform::FieldSource> ReplaySource::At(size_t index) const {
    return std::unique_ptr<platform::FieldSource>(new ReplaySource(_value.At(index), _log));
}

std::unique_ptr<platform::FieldSource> ReplaySource::Member(const std::string& key) const {
    return std::unique_ptr<platform::FieldSource>(new ReplaySource(_value.Member(key), _log));
}

void ReplaySource::ForEachElement(const ElementVisit& visit) const {
    _value.ForEachElement([this, &visit](const platform::FieldSource& element) {
        visit(ReplaySource(element, _log));
    });
}

void ReplaySource::ForEachMember(const MemberVisit& visit) const {
    _value.ForEachMember(
        [this, &visit](const std::string& key, const platform::FieldSource& member) {
            visit(key, ReplaySource(member, _log));
        });
}

void ReplaySource::Fail(const std::string& expected) const {
    _value.Fail(expected);
    std::abort();  // not reached: a failure always throws
}

platform::SceneObject* ReplaySource::AsObject() const {
    KeptPaths& paths = *_log.paths;
    if (paths.state == KeptPaths::State::Kept && _log.next < paths.objects.size()) {
        const uint32_t number = paths.objects[_log.next++];
        return number == BuildPlan::kNone ? nullptr : (*_log.objects)[number];
    }
    platform::SceneObject* found = _value.AsObject();
    if (paths.state == KeptPaths::State::Unknown) Keep(found);
    return found;
}

void ReplaySource::Keep(platform::SceneObject* found) const {
    if (!_log.keeps) return;
    if (!found) {
        _log.paths->objects.push_back(BuildPlan::kNone);
        return;
    }
    // Outside an empty scene only a path inside the copy is sure to lead there
    // again (a relative one: it may not leave the copy); an absolute one reads
    // the live scene.
    auto number = _log.numbers->find(found);
    const bool relative = !_value.AsString().starts_with('/');
    _log.keeps = number != _log.numbers->end() && (_log.wholeScene || (_log.inCopy && relative));
    if (_log.keeps) _log.paths->objects.push_back(number->second);
}

}  // namespace content
