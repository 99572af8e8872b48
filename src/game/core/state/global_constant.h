#pragma once

namespace umber {

/// The blackboard through which the player, camera, HUD, vehicles, city, modes and shops tell each other what is going
/// on. Values last for the whole run, across scenes; nothing stores them.
struct GlobalConstant {
    // The player's vitals and fists.
    static inline float playerHealth = 100;
    static inline float playerStamina = 0;  ///< 0..100; the HUD writes it from its bar.
    static inline int ammoCount = 20;
    static inline bool isAmmoOut = false;
    static inline bool isShiledActive = false;  ///< The attackers honour it, not the player.
    static inline bool isAttack = false;        ///< A punch or kick is under way.
    static inline int totalHaveKicks = 5;
    static inline float hitPower = 5;           ///< Hit points that a punch takes off a city person.
    static inline float HpDecRatioEnemy = 100;  ///< Hit points that a launcher's bullet takes off its target.
    static inline float enemyHealth = 100;      ///< Of the city person hit last.
    static inline float firtFireTime = 0.8f;

    // Guns and aiming.
    static inline int CurrrentGun = 0;
    static inline bool isShootControlOn = false;  ///< A gun is in hand.
    static inline bool isAim = false;
    static inline bool isReloading = false;      ///< A rifle or the minigun.
    static inline bool isReloadingTime = false;  ///< A launcher of the weapon slots.
    static inline bool isSwitchButtonPress = false;
    static inline bool isChangeControllToFire = false;
    static inline bool isPistol = false;
    static inline bool haveMiniGun = false;  ///< The gun in hand is anything but the rocket launcher.
    static inline bool isFireing = false;
    static inline int GunPickIndex = 0;

    // Movement, gadgets and special moves.
    static inline bool isFastRunnig = false;
    static inline bool isMoving = false;
    static inline bool isGlider = false;
    static inline bool isSkating = false;  ///< On the skateboard or the gyro scooter.
    static inline bool isAnimal = false;
    static inline bool isSkyDiving = false;
    static inline bool isParachute = false;
    static inline bool isAeroplane = false;
    static inline bool isFlying = false;       ///< Carried by the rope.
    static inline bool isCameraShake = false;  ///< The rope has the camera.
    static inline bool onThaWall = false;
    static inline bool isLongJump = false;         ///< In the air, less than 3 m up.
    static inline bool isJumpingToGround = false;  ///< In the air, 3 m up or more.
    static inline bool isSwmming = false;
    static inline bool isWalkOnWater = false;
    static inline bool isStealthAttack = false;
    static inline bool isBicepEquipment = false;
    static inline bool isWeightEquipment = false;

    // Vehicles.
    static inline bool isOnVehicle = false;
    static inline bool inCar = false;
    static inline bool isOnBike = false;
    static inline bool isStartDrive = false;
    static inline bool isHumanFireOnCar = false;
    static inline bool isCarInWater = false;
    static inline bool isPowerShifting = false;  ///< The player's car is burning nitro.
    static inline bool isStealPoliceCar = false;
    static inline bool isTagChanged =
        false;  ///< A mission has tagged the driven car; getting in or out keeps that tag.
    static inline bool passengerInCar = false;
    static inline bool isHeliController = false;
    static inline bool isRTCContoller = false;

    // The match.
    static inline int Mode = 0;  ///< The menu's tile, which indexes the host's modes; or a classic level's number.
    static inline bool isGameOver = false;
    static inline bool isGameSuccess = false;
    static inline bool isPause = false;  ///< A menu or store is open over the match.
    static inline bool isguide = false;  ///< Mission dialogue is on screen.
    static inline int totalKill = 0;
    static inline int targetKill = 0;
    static inline float totalTime = 0;  ///< Seconds handed to a level's countdown.
    static inline int totalBulletSM = 0;
    static inline bool isWorngWay = false;
    static inline int playerRank = 0;  ///< Place in a race, from 1.
    static inline int currentLevel = 0;
    static inline int vehicleType = 0;

    // City people and the police.
    static inline bool runOnFire = false;        ///< Gunfire that the next scan of nearby people passes on.
    static inline bool policeManActive = false;  ///< Likewise, any violence by the player.
    static inline bool isEnemyFight = false;     ///< Somebody is fighting back, and their fists hurt.
    static inline int currentKilledEnemy = 0;    ///< The wanted counter.
    static inline int policeCarKillCount = 0;
    static inline bool isStoreSelected = false;

    // Shops and rewards.
    static inline int money = 10000;  ///< The classic menu's mirror of the wallet, which is StatsManager::Cash.
    static inline int watchVideo = 1;
    static inline bool isStoreWatch = false;
    static inline bool isGunStor = false;
    static inline bool isOnGunShopingPoint = false;
    static inline bool isbuyItem = false;
    static inline bool isAmmoPurchased = false;
    static inline bool isAmmoPurchasedAllow = false;  ///< A mission is waiting for the player to buy ammunition.
    static inline int notificationCount = 0;          ///< Achievements waiting to be claimed.
};

}  // namespace umber
