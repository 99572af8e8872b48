#pragma once

#include "content/models/vehicles/designs.h"

namespace umber::content {

/// The lines of a car, in metres. Every list runs from the back to the front.
struct CarLines {
    /// The body below the windows at one place along it.
    struct Station {
        float z, halfWidth, waist;
    };
    /// An upright of the cabin, by where it leaves the waist and where it meets the roof.
    struct Pillar {
        float foot, head;
    };

    std::vector<Station> stations;
    /// The door lies between the last two. Its foot must be clear of the front wheel.
    std::vector<Pillar> pillars;
    float roof;
    float roofHalfWidth;
    float sill;  ///< The height of the underside.
    float backAxle, frontAxle;
    WheelStyle wheel;
    Vec3 hips;  ///< Of the driver.

    Color upholstery = palette::kSlate;
    Color bumpers = palette::kCharcoal;
    Color ends = kWhite;  ///< Multiplies the paint ahead of and behind the cabin.
    bool roundLamps = false;
    bool openTop = false;
    bool panelled = false;  ///< No windows behind the doors.
    bool openBed = false;   ///< A load bed in place of a boot.
};

/// Models the car that the lines describe, and lets a design add its own touches to it.
class CarBody {
public:
    CarBody(Design& design, const CarLines& lines);

    Part& part() { return body_; }
    CarLines::Station at(float z) const;
    float nose() const { return lines_.stations.back().z; }
    float tail() const { return lines_.stations.front().z; }
    float roofTop() const;
    /// Runs `model` for the near body and for the far one.
    void atEveryDistance(const std::function<void(Part&)>& model);
    /// A patch of colour on both flanks, given as (z, y). What lies on a door goes with it.
    void addFlankPatch(Rect patch, Color color, float lift = 0.004f);
    /// A word on both doors, centred on (z, y).
    void addFlankLettering(std::string_view text, Vec2 center, float height, Color color);
    /// Two stripes along the bonnet and the boot.
    void addRacingStripes(Color color);

private:
    Section sectionAt(float z, bool withArches) const;
    std::vector<Section> sections(bool withArches) const;
    float archRadius() const { return lines_.wheel.radius + 0.075f; }
    float doorBack() const { return lines_.pillars[lines_.pillars.size() - 2].foot; }
    float doorFront() const { return lines_.pillars.back().foot; }
    bool isInCabin(float z) const { return z > lines_.pillars.front().foot && z < doorFront(); }
    bool isInBed(float z) const;
    Part& partAt(float z, float side);
    Vec3 footOf(const CarLines::Pillar& pillar) const;
    Vec3 headOf(const CarLines::Pillar& pillar) const { return {lines_.roofHalfWidth, lines_.roof, pillar.head}; }

    void addDoors();
    void addSkin();
    void addCoarseSkin();
    void addWheels();
    void addArch(float axle);
    void addCabin();
    void addPane(Part& part, const Quad& quad, float border, bool glazed);
    void addRoof();
    void addInterior();
    void addFace();
    void addTail();
    void addDoorFurniture();
    void addNodes();

    Design& design_;
    const CarLines& lines_;
    Part &body_, &far_;
    Part *leftDoor_ = nullptr, *rightDoor_ = nullptr;
};

}  // namespace umber::content
