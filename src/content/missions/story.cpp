/*
 * Supplies the story mode's script as constant data: the missions, the extra speakers and the
 * closing text. Both tables are built on their first call and returned by reference, so callers
 * share one copy. The points of a mission are listed in story order; in every mission here the
 * first and last point stand in the city, and a trip indoors lies between an In step and its
 * matching Out step. The last mission closes with Step::Last, the others with Step::End.
 */
#include "content/missions/story.h"

namespace umber::content::story {

// The guide is Rosa, who runs errands for half of Umber and knows the other half.
const char* const kEpilogue =
    "UMBER SLEEPS. THE GANG IS GONE, THE CAB IS PAID OFF, AND ROSA OWES YOU A PIZZA. SEE YOU ON THE STREETS.";

// A name here has to match the text before the colon exactly: "Bartender" pairs with the two
// "Bartender: ..." lines at the club. If only one of them is renamed, the line names no listed
// speaker and counts as Rosa's.
const std::vector<std::string>& speakers() {
    static const std::vector<std::string> names{"Bartender"};
    return names;
}

const std::vector<Mission>& missions() {
    // Inside an interior, positions count from the middle of its floor, so the gym's x = -4, 0 and
    // 4 line up with its curl bench, press and treadmill. The trailing numbers are positional,
    // money first and gangsters second: the shooting point writes 0, 3 to pay nothing and place
    // three, while the drop-off's single 300 is money. An empty {} leaves a point without
    // dialogue. The text leans on the order of the missions too, as the end of the cab shift
    // announces the gym that follows.
    static const std::vector<Mission> all = {
        {"Fresh Start", {70.8f, -58}, 180,
         {
             {Step::Talk, Where::City, {71, -65.5f},
              {"Hey, new face! I'm Rosa. Nobody gets far in Umber without a friend.",
               "Let's get you set up. First stop: the fountain in the park."}},
             {Step::Money, Where::City, {6, -40},
              {"See the envelope by the fountain? Somebody owed me. Now it's yours.",
               "Five hundred to start with. Don't spend it all on sneakers."},
              500},
             {Step::Ammo, Where::City, {111, -71},
              {"This is Dario's gun shop. Tap the ammo store and stock up.",
               "In this town a full clip is good manners."}},
             {Step::End, Where::City, {86, -62},
              {"You're a quick study. Come back when you want real work."}},
         }},
        {"Cab Shift", {74, -64}, 180,
         {
             {Step::Talk, Where::City, {75, -70},
              {"My cousin's cab needs a driver tonight. The yellow one, right there.",
               "Pick up the fare on the corner and take him to the pizza place."}},
             {Step::PickUp, Where::City, {84.6f, -100}, {}},
             {Step::DropOff, Where::City, {-24, -155.2f}, {}, 300},
             {Step::End, Where::City, {-31, -151},
              {"He tipped? Nobody tips! Keep it, you earned it.",
               "Next: you look soft. Let's fix that at the gym."}},
         }},
        {"Iron Lungs", {-118, 6}, 270,
         {
             {Step::Talk, Where::City, {-122, 8},
              {"Coach Bex runs this gym. Three stations, no excuses."}},
             {Step::GymIn, Where::City, {-129, 9.5f}, {}},
             {Step::Bicep, Where::Gym, {-4, 2}, {}},
             {Step::Weights, Where::Gym, {0, 2}, {}},
             {Step::Running, Where::Gym, {4, 2}, {}},
             {Step::GymOut, Where::Gym, {0, -5}, {}},
             {Step::End, Where::City, {-136, 8},
              {"Look at those arms! Now you can hold a grudge AND a minigun."}},
         }},
        {"Last Call", {36, -230}, 90,
         {
             {Step::Talk, Where::City, {42, -230},
              {"The Neon Club. The Vipers drink here, and they owe me money.",
               "Go in, ask the bartender where they hide."}},
             {Step::ClubIn, Where::City, {49.5f, -228.5f}, {}},
             {Step::Talk, Where::Club, {0, 3},
              {"Bartender: The Vipers? Out back by the water. Three of them.",
               "Bartender: Sneak up behind the lookout and nobody hears a thing."}},
             {Step::ClubOut, Where::Club, {0, -5}, {}},
             {Step::Shooting, Where::City, {20, -255}, {}, 0, 3,
              "CREEP UP BEHIND THE LOOKOUT AND TAKE HIM DOWN QUIETLY"},
             {Step::End, Where::City, {30, -231},
              {"The Vipers are done. The whole promenade just got quieter."}},
         }},
        {"New Wheels", {168.5f, -60}, 0,
         {
             {Step::Showroom, Where::City, {168.5f, -52},
              {"Classy Cars. Buy anything on the forecourt, or take what you've got.",
               "Then drive to the docks road, a friend has crates for you."}},
             {Step::Weapons, Where::City, {180, -140}, {}},
             {Step::End, Where::City, {178, -148},
              {"Crates are in. Never ask what's inside. Rule one of Umber."}},
         }},
        {"Home", {-110, 172}, 270,
         {
             {Step::Talk, Where::City, {-114, 172.5f},
              {"One last thing. I found you a flat. Go on in, it's yours."}},
             {Step::HouseIn, Where::City, {-120, 173.6f}, {}},
             {Step::Talk, Where::House, {0, 2},
              {"Not bad, right? Sofa, bed, a view of the neighbour's wall.",
               "Get some rest. Umber never does."}},
             {Step::HouseOut, Where::House, {0, -5}, {}},
             {Step::Last, Where::City, {-127, 172.5f},
              {"That's the story, friend. The city's yours now.", "Rosa, signing off."}},
         }},
    };
    return all;
}

}  // namespace umber::content::story
