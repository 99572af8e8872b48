#pragma once

#include "engine/scene/component.h"
#include "game/core/state/combat_records.h"
#include "game/core/state/controls.h"

namespace umber {

class MapView;
class Mode;

/// The host of a match: picks the mode and the player, hands control about, keeps the scoreboard and relays deaths.
class GameController : public Component {
public:
    static inline Ref<GameController> Instance;

    MainControls currentControl = MainControls::None;
    std::vector<InfoPtr> Info_AI;  ///< The scoreboard.
    int infoIndex = 0;             ///< Entries handed to bots so far.
    std::vector<Ref<Mode>> modes;  ///< By GlobalConstant::Mode, which wraps round.
    Ref<Mode> currentMode;
    std::vector<Ref<Object>> player;  ///< By the selected character.
    Ref<Object> AIControl;            ///< Carries the city's population manager.
    Ref<MapView> miniMap;
    Ref<Object> tPSCamera;  ///< Also carries the city's spawner.
    Ref<Object> playerObj;
    Ref<Object> MainPlayer;
    Ref<Object> questPoints;
    Ref<Object> MainPet;
    bool IsVehicleSpeed = false;
    GameMode gameMode = GameMode::Mission;
    bool IsGameWin = false;
    bool hasEnded = false;    ///< OnGameEnd has been called, so the result stands.
    bool IsSpectate = false;  ///< The player is dead and watches a bot.
    int startWeapon = -1;     ///< Below 0 the player starts with bare hands.
    bool timecheck = true;    ///< ResetPlayerPos is allowed.

    GameController() : Component(priority::kEarly) {}

    /// Points the camera at `target` and switches the HUD.
    void MyControl(MainControls control, Ref<Object> target);
    /// The player, unless the mode has a better goal for that team.
    Ref<Object> TargetPoint(Team team) const;
    bool IsTraffic() const;

    void OnDeath(Team team);
    void OnPlayerDeath(const Bramoli::Damage& hit);
    void OnGameEnd(bool win);

    /// The next scoreboard entry for a bot; a new one when all have been handed out.
    InfoPtr Info();
    /// Adds an entry at the front; the former first goes to the back.
    void SetInfo(InfoPtr entry);
    /// Most kills first, and outside a deathmatch the living before the dead.
    void SortListByKill();
    /// From 1; also 1 for a name that is not on the board.
    int GetRankBuyKill(std::string_view name) const;

    void CreatePoliceMan();
    void CreatePoliceCar();

    void SwitchInventory(int index, bool melee);
    void OnStartWeapon();
    /// Lifts a player who is stuck.
    void ResetPlayerPos();
    void ResetTimer();

private:
    void onWake() override;
    void onStart() override;
};

}  // namespace umber
