/*
 * Builds the touch and keyboard controls for getting into, driving and flying vehicles.
 * addVehicleControls puts one GameControl on the GameUI's object, and the get-in prompt and the
 * car, bike and boat sets call into it. The helicopter has its own HelicopterUI, which is handed
 * the nodes it works with. The button handlers keep references to these components, so the
 * components have to live as long as the buttons.
 */
#include "content/screens/hud/hud_parts.h"
#include "engine/ui/button.h"
#include "game/vehicles/boarding/drive_vehicle.h"
#include "game/vehicles/driving/helicopter.h"
#include "game/vehicles/input/game_control.h"

namespace umber::content {
using namespace theme;
namespace {

using enum MainControls;

/// A button that writes `amount` while held and `rest` once let go.
Builder pedal(GameControl& input, std::string name, std::string_view iconName, float size,
              void (GameControl::*write)(float), float amount, float rest = 0) {
    // The setter comes as a pointer to a member, so one helper serves forward, brake and steering.
    // The brake, for example, writes -1 on press and the default rest of 0 on release. The setter
    // and its amounts are copied into the handlers, while the input is held by reference.
    return actionButton(std::move(name), iconName, size)
        .onPress(input, [&input, write, amount] { (input.*write)(amount); })
        .onRelease(input, [&input, write, rest] { (input.*write)(rest); });
}

// The counterpart of pedal for setters that take a bool: handbrake and nitro are on from press to
// release, and do not toggle.
Builder switchButton(GameControl& input, std::string name, std::string_view iconName, float size,
                     void (GameControl::*write)(bool)) {
    return actionButton(std::move(name), iconName, size)
        .onPress(input, [&input, write] { (input.*write)(true); })
        .onRelease(input, [&input, write] { (input.*write)(false); });
}

/// Pedals under the right thumb, steering under the left, and the rest above the pedals.
void addDrivingControls(const Hud& hud, GameControl& input, MainControls control, bool withNitro, bool withGun) {
    // Each call fills a different control set with buttons of the same names, so a search for
    // btnAccelerate has to start from the set that is meant.
    const Builder set = hud.set(control);
    // Places are centres measured from a bottom corner, so a new size or place has to be checked
    // against its neighbours: the accelerator covers 45 to 255 from the right edge and the brake
    // 295 to 465, which leaves 40 between them. EXIT makes two calls in order, GetOutVehicle and
    // then GetinCar. The quick get-in button calls GetinCar too, so a change there affects both
    // ways.
    set.with({
        pedal(input, "btnAccelerate", "arrow-up-bold", 210, &GameControl::VehicleAccelForward, 1)
            .key(Key::W)
            .key(Key::Up)
            .centeredAt(kBottomRight, {-150, 150}),
        pedal(input, "btnBrake", "arrow-down-bold", 170, &GameControl::VehicleAccelBack, -1)
            .key(Key::S)
            .key(Key::Down)
            .centeredAt(kBottomRight, {-380, 110}),
        pedal(input, "btnSteerLeft", "arrow-left-bold", 190, &GameControl::VehicleSteer, -1)
            .key(Key::A)
            .key(Key::Left)
            .centeredAt(kBottomLeft, {150, 140}),
        pedal(input, "btnSteerRight", "arrow-right-bold", 190, &GameControl::VehicleSteer, 1)
            .key(Key::D)
            .key(Key::Right)
            .centeredAt(kBottomLeft, {380, 140}),
        switchButton(input, "btnHandbrake", "parking", 130, &GameControl::VehicleHandBrake)
            .key(Key::Space)
            .centeredAt(kBottomRight, {-150, 370}),
        actionButton("btnGetOut", "exit-to-app", 130)
            .with({actionLabel("EXIT")})
            .onClick(input, &GameControl::GetOutVehicle)
            .onClick(input, [] { GameControl::driveVehicle().GetinCar(); })
            .centeredAt(kBottomRight, {-150, 560}),
    });
    // Of the sets built here only the car's can break off boarding. The button stands level with
    // EXIT, 200 to its left.
    if (control == Car)
        set.add(actionButton("btnCancelBoarding", "close", 130)
                    .with({actionLabel("STOP")})
                    .onClick(input, [] { GameControl::driveVehicle().OutOfGetDrivePRocess(); })
                    .centeredAt(kBottomRight, {-350, 560}));
    // Covers 265 to 395 above the bottom edge, clear of the brake, which ends at 195.
    if (withNitro)
        set.add(switchButton(input, "btnNitro", "rocket", 130, &GameControl::VehicleShift)
                    .key(Key::LeftShift)
                    .centeredAt(kBottomRight, {-350, 330}));
    // Covers 485 to 635 from the right edge, just outside the brake, which ends at 465. Firing
    // runs from press to release, so both handlers are needed.
    if (withGun)
        set.add(actionButton("btnVehicleFire", "crosshairs", 150)
                    .onPress(input, &GameControl::shootBtn)
                    .onRelease(input, &GameControl::shootStop)
                    .key(Key::F)
                    .centeredAt(kBottomRight, {-560, 230}));
}

void addHelicopterControls(const Hud& hud) {
    auto& heli = hud.ui.object().add<HelicopterUI>();
    // A layer of its own inside the Heli set, so HelicopterUI can be given the view without the
    // set that holds it.
    const Builder set = hud.set(Heli).add(layer("HeliView"));
    // These two hold the named inputs Jump and Crouch instead of calling a component as the
    // driving pedals do.
    const Builder climb = column({
                                     actionButton("btnClimb", "chevron-double-up", 150).holds("Jump").key(Key::Space),
                                     actionButton("btnDescend", "chevron-double-down", 150).holds("Crouch").key(Key::C),
                                 })
                              .named("HeliMoves")
                              .gap(30)
                              .centeredAt(kBottomRight, {-150, 250});
    const Builder gauge = bar("HeliGunHeat", kBad).size(200, 22);
    // Getting out and lifting off make sense only on the ground.
    const Builder ground = row({
                               actionButton("btnLeaveHeli", "exit-to-app", 130)
                                   .with({actionLabel("EXIT")})
                                   .onClick(heli, [&heli] { heli.OutHeliButton(); }),
                               actionButton("btnLiftOff", "airplane-takeoff", 150)
                                   .with({actionLabel("LIFT OFF")})
                                   .onClick(heli, &HelicopterUI::OnLiftOff),
                           })
                               .named("HeliGroundControls")
                               .gap(110)
                               .centeredAt(kBottomRight, {-270, 520});
    // The view starts in its landed state, with the climb buttons hidden and the ground row
    // showing.
    set.with({
        climb.hidden(),
        fireButton("btnHeliFire", symbol(Symbol::Bullet), 200)
            .onPress(heli, &HelicopterUI::OnFireButton)
            .onRelease(heli, &HelicopterUI::OnFireRelease)
            .key(Key::F)
            .centeredAt(kBottomRight, {-400, 160}),
        column({hudText("GUN", 30), gauge}).gap(0).named("HeliGauge").at(kBottom, {220, 92}),
        ground,
    });
    // Builders are handles to nodes already in the tree, so the component gets the very nodes
    // placed above, not copies.
    heli.MoveControlButtons = climb;
    heli.ViewContainer = set;
    heli.outButton = ground;
    heli.fireFiller = gauge.object().get<ui::Picture>();
}

}  // namespace

void addVehicleControls(const Hud& hud) {
    // Has to come first, since the prompt and the three driving sets below take a reference to it.
    auto& input = hud.ui.object().add<GameControl>();
    // Beside a car the door can also be taken in one quick move, without the walk round to it. First in the row of
    // prompts above the run button: a car may stand where something else is offered too, as by the helicopter.
    const Builder getIn = row({
                                  actionButton("btnGetIn", "car", 150)
                                      .with({pulsing(highlight(kFullyRound), 1.06f), actionLabel("GET IN")})
                                      .onClick(input, &GameControl::GetInVehicle),
                                  actionButton("btnQuickGetIn", "flash", 110)
                                      .with({actionLabel("QUICK")})
                                      .onClick(input, [] { GameControl::driveVehicle().GetinCar(); }),
                              })
                              .named("GetIn")
                              .gap(30)
                              .hidden();
    // The prompt row has to be in the Player set by now. add() puts the new row last, hence the
    // move to index 0.
    hud.set(Player).find(kPromptRow).add(getIn).object().setSiblingIndex(0);
    input.getInVehicle = getIn;
    // Both prompt buttons have a child named Icon, so the search goes through btnGetIn first; from
    // the row it could not tell them apart.
    input.getInIcon = getIn.find("btnGetIn").find("Icon");
    input.getInButton = getIn.find("btnGetIn").object().get<ui::Button>();
    input.quickGetIn = getIn.find("btnQuickGetIn");
    using Kind = VehicleType;
    // Tank and helicopter share the car's picture. A kind missing here gets no icon from the loop
    // below.
    constexpr std::pair<Kind, const char*> kBoardingIcons[] = {{Kind::Car, "car"},      {Kind::Bike, "motorbike"},
                                                               {Kind::Bicycle, "bike"}, {Kind::Tank, "car"},
                                                               {Kind::Heli, "car"},     {Kind::Boat, "ferry"}};
    // The enum's value is the index, so boardingIcons needs room for the highest value listed.
    for (const auto& [type, name] : kBoardingIcons) input.boardingIcons[std::size_t(type)] = ui::Sprite::icon(name);
    // The two flags are nitro and gun: the car has both, the bike nitro alone, the boat neither.
    addDrivingControls(hud, input, Car, true, true);
    addDrivingControls(hud, input, Bike, true, false);
    addDrivingControls(hud, input, Boat, false, false);
    addHelicopterControls(hud);
}

}  // namespace umber::content
