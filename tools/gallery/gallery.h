#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "engine/engine.h"
#include "engine/render/picture.h"

// A development tool that photographs the content. Each family of subjects has a source file of its own:
//
//     const gallery::Subject weapons("weapons", [](gallery::Studio& studio) { studio.turnarounds("weapons", models);
//     });
namespace umber::gallery {

/// A fresh engine for one subject, and the ways of taking pictures in it.
class Studio {
public:
    explicit Studio(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void runFor(float seconds);

    /// Writes NAME.png and prints its path.
    void save(const std::string& name, const Image& image) const;
    /// Writes the cells as one sheet, in reading order.
    void saveSheet(const std::string& name, std::span<const Image> cells, int columns) const;

    /// The tree alone in daylight, on a floor that shows its shadow.
    Image portrait(Object& subject, PictureOptions options = {.size = {400, 300}});
    /// A sheet with one cell for each model. Prints the triangles of each.
    void contactSheet(const std::string& name, std::span<const Template> models, int columns = 4,
                      const PictureOptions& options = {.size = {400, 300}});
    /// A sheet with a row for each model: from the front quarter, the side, the rear quarter and above.
    void turnarounds(const std::string& name, std::span<const Template> models, IVec2 cellSize = {400, 300});
    /// Portraits taken `interval` seconds apart while the world runs. Give `options.frame` to hold the camera still.
    std::vector<Image> strip(Object& subject, int frames, float interval, const PictureOptions& options);

    /// The whole world exactly as the game would draw it from there, at the screen's size.
    Image view(Vec3 eye, Vec3 target, Lens lens = {.fieldOfView = 50, .farClip = 300});
    /// Saves `view` and prints its triangles, draw calls and mean time.
    void measuredView(const std::string& name, Vec3 eye, Vec3 target, Lens lens = {.fieldOfView = 50, .farClip = 300});
    /// Prints those figures for the screen as it stands.
    void measure() const;

private:
    void aimCamera(Vec3 eye, Vec3 target, Lens lens);
    std::vector<Image> photograph(const Template& model, std::span<const PictureOptions> angles);

    Engine engine_;
    std::filesystem::path folder_;
    Ref<Camera> camera_;
};

/// Define one at namespace scope to add it to the gallery.
struct Subject {
    Subject(std::string name, std::function<void(Studio&)> shoot);

    static std::vector<const Subject*>& all();

    std::string name;
    std::function<void(Studio&)> shoot;
};

}  // namespace umber::gallery
