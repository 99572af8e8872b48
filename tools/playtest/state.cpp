#include "state.h"

#include "blackboard.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_name.h"
#include "engine/storage/prefs.h"
#include "engine/ui/element.h"
#include "engine/ui/inspection.h"
#include "engine/ui/scroll_view.h"
#include "game_state.h"
#include "on_screen.h"
#include "session.h"
#include "words.h"

namespace umber::playtest {
namespace {

using nlohmann::json;

json sceneNames() {
    json names = json::array();
    for (const Scene* scene : scenes::loaded()) names.push_back(scene->name());
    return names;
}

json blackboard() {
    json values;
    for (const BlackboardField& field : blackboardFields())
        std::visit([&](auto* value) { values[field.name] = *value; }, field.value);
    return values;
}

json preferences() {
    json values = json::object();
    for (const auto& entry : prefs::all())
        std::visit([&](const auto& value) { values[entry.first] = value; }, entry.second);
    return values;
}

json buttons() {
    json list = json::array();
    for (const Element& button : touchableElements()) {
        const Vec2 corner = button.area.min, size = button.area.size();
        list.push_back({{"name", button.name},
                        {"text", button.text},
                        {"x", corner.x},
                        {"y", corner.y},
                        {"w", size.x},
                        {"h", size.y}});
    }
    return list;
}

/// Whether the control is what lies on top at that point of the screen, or holds what does.
bool isOnTop(const Object* top, const Element& control) {
    return top && top->isInside(*control.object);
}

/// Whether some of a control can be seen and pressed outside a rectangle: it is looked for at nine points of its own.
bool showsOutside(const Element& control, const Rect& cover) {
    for (const float u : {1 / 6.f, 0.5f, 5 / 6.f})
        for (const float v : {1 / 6.f, 0.5f, 5 / 6.f}) {
            const Vec2 point = control.area.min + control.area.size() * Vec2(u, v);
            if (!cover.contains(point) && isOnTop(ui::objectAt(point), control)) return true;
        }
    return false;
}

/// The pairs of controls, each "A/B", between blanks, that lie over each other where nothing else covers them: a
/// finger meant for the lower one there presses the upper. Slivers of a few pixels, as where rounded buttons meet, are
/// not counted, nor a control over one that it lies wholly inside, as every button lies inside the look area.
std::string overlapping() {
    const std::vector<Element> controls = touchableElements();
    std::string pairs;
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Rect a = controls[i].area, b = controls[j].area;
            const Rect shared{glm::max(a.min, b.min), glm::min(a.max, b.max)};
            constexpr float kSliver = 6;  // Pixels.
            if (shared.size().x <= kSliver || shared.size().y <= kSliver) continue;
            // A control that takes the whole of another's place is a backdrop to it, as the look area is to all.
            if (shared.size() == a.size() || shared.size() == b.size()) continue;
            const Object* top = ui::objectAt(shared.center());
            const bool iOnTop = isOnTop(top, controls[i]);
            if (!iOnTop && !isOnTop(top, controls[j])) continue;
            // The one underneath must show somewhere else: under a dialog, only the dialog's buttons are seen.
            const Element& lower = iOnTop ? controls[j] : controls[i];
            if (!showsOutside(lower, iOnTop ? a : b)) continue;
            pairs += (pairs.empty() ? "" : " ") + controls[i].name + "/" + controls[j].name;
        }
    return pairs;
}

/// How the controls on the screen suit a finger: the smallest side among those shown whole, as a share of the screen's
/// height, and the names, between blanks, of those that reach past an edge of the screen where no list scrolls them.
json targets() {
    const Vec2 pixels(screen::size());
    float smallest = 1;
    std::string cut;
    for (const Element& each : touchableElements()) {
        const auto* element = each.object->get<ui::Element>();
        if (!element) continue;
        const Rect full = element->pixelRect();
        constexpr float kSlack = 1;  // Pixels of rounding.
        const bool inside = full.min.x >= -kSlack && full.min.y >= -kSlack && full.max.x <= pixels.x + kSlack &&
                            full.max.y <= pixels.y + kSlack;
        if (!inside && !each.object->getInParents<ui::ScrollView>()) cut += (cut.empty() ? "" : " ") + each.name;
        const bool whole = glm::all(glm::lessThanEqual(glm::abs(full.size() - each.area.size()), Vec2(kSlack)));
        if (whole) smallest = std::min(smallest, std::min(full.size().x, full.size().y) / pixels.y);
    }
    return {{"smallest", smallest}, {"cut", cut}, {"overlap", overlapping()}};
}

json activeComponents() {
    std::map<std::type_index, int> counts;
    for (const Ref<Component>& component : findAll<Component>()) ++counts[typeid(*component.get())];
    json byName = json::object();
    for (const auto& [type, count] : counts) byName[typeName(type)] = count;
    return byName;
}

json wokenTypes(const Session& session) {
    std::set<std::string> names;
    for (const std::type_index type : session.wokenTypes()) names.insert(typeName(type));
    return names;
}

json stateHash() {
    std::string bytes = lineOf(blackboard()) + lineOf(preferences());
    scenes::visitObjects(Search::ActiveOnly, [&](const Object& object) {
        bytes.append(reinterpret_cast<const char*>(&object.worldMatrix()), sizeof(Mat4));
    });
    return fmt::format("{:016x}", std::hash<std::string>()(bytes));
}

struct Section {
    std::string_view key;
    json (*read)(const Session&);
};

template <auto read>
json ignoringSession(const Session&) {
    return read();
}

constexpr Section kSections[] = {
    {"time", ignoringSession<time::now>},
    {"timeScale", ignoringSession<time::scale>},
    {"scenes", ignoringSession<sceneNames>},
    {"control", ignoringSession<controlState>},
    {"global", ignoringSession<blackboard>},
    {"prefs", ignoringSession<preferences>},
    {"mode", ignoringSession<modeState>},
    {"player", ignoringSession<playerState>},
    {"street", ignoringSession<streetState>},
    {"texts", ignoringSession<visibleTexts>},
    {"buttons", ignoringSession<buttons>},
    {"targets", ignoringSession<targets>},
    {"events", [](const Session& session) -> json { return session.events; }},
    {"errors", [](const Session& session) -> json { return session.errors(); }},
    {"components", ignoringSession<activeComponents>},
    {"woken", wokenTypes},
    {"quitting", [](const Session& session) -> json { return session.engine.quitRequested(); }},
    {"hash", ignoringSession<stateHash>},
};

std::pair<std::string, std::string> splitAtDot(const std::string& path) {
    const std::size_t dot = path.find('.');
    return {path.substr(0, dot), dot == path.npos ? "" : path.substr(dot + 1)};
}

json descend(const json& value, const std::string& path) {
    if (path.empty()) return value;
    if (value.contains(path)) return value[path];
    const auto [step, rest] = splitAtDot(path);
    if (value.contains(step)) return descend(value[step], rest);
    const auto index = asNumber(step);
    return value.is_array() && index && *index >= 0 && *index < value.size() ? descend(value[std::size_t(*index)], rest)
                                                                             : json();
}

void setBlackboardField(const std::string& name, const std::string& text) {
    const auto field = std::ranges::find(blackboardFields(), name, &BlackboardField::name);
    if (field == blackboardFields().end()) fail("GlobalConstant has no field {}", name);
    const auto number = text == "true" ? 1 : text == "false" ? 0 : asNumber(text);
    if (!number) fail("{} cannot hold \"{}\"", name, text);
    std::visit([&]<class T>(T* value) { *value = T(*number); }, field->value);
}

/// A number with a point in it is stored as a float, and so is any number that replaces a float.
void setPreference(const std::string& key, const std::string& text) {
    const auto number = asNumber(text);
    const bool wasFloat = prefs::has(key) && std::holds_alternative<float>(prefs::all().at(key));
    if (!number)
        prefs::setString(key, text);
    else if (wasFloat || text.find('.') != text.npos)
        prefs::setFloat(key, float(*number));
    else if (std::abs(*number) <= std::numeric_limits<int>::max())
        prefs::setInt(key, int(*number));
    else
        prefs::setString(key, text);
}

}  // namespace

json dumpState(const Session& session) {
    json state;
    for (const Section& section : kSections) state[section.key] = section.read(session);
    return state;
}

/// `object.NAME...`: where the active object of that name stands and how fast its body moves, for following a
/// rival or a bot that is not the player. Null while there is no such object.
json objectState(const std::string& path) {
    const auto [name, rest] = splitAtDot(path);
    const Object* object = findByName(name);
    if (!object) return nullptr;  // Not there, or hidden: a dead bot waiting to be placed again.
    const auto* body = object->get<RigidBody>();
    const Vec3 velocity = body ? body->velocity() : Vec3();
    return descend({{"position", toJson(object->position())}, {"speed", length(velocity)}}, rest);
}

json stateAt(const Session& session, const std::string& path) {
    const auto [key, rest] = splitAtDot(path);
    if (key == "object") return objectState(rest);
    const auto* section = std::ranges::find(kSections, key, &Section::key);
    if (section == std::end(kSections)) fail("the dump has no key \"{}\"", key);
    const json value = descend(section->read(session), rest);
    if (value.is_null() && key == "global") fail("GlobalConstant has no field {}", rest);
    return value.is_null() && key == "components" ? json(0) : value;
}

void setState(const std::string& path, const std::string& value) {
    const auto [section, name] = splitAtDot(path);
    if (section == "global") return setBlackboardField(name, value);
    if (section == "prefs") return setPreference(name, value);
    fail("only global. and prefs. values can be set");
}

std::string lineOf(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace umber::playtest
