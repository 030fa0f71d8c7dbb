#pragma once

#include "scenes/treatment/Mouth.h"
#include "scenes/treatment/ToolPieces.h"

namespace plombix {

class SetExpression;
class TreatmentRoom;

enum class Bar { First, New, Second, Third };

inline constexpr Vec2 BarCentre{0, -510};
inline constexpr Vec2 BarSize{772, 196};

// Makes the object, which already lies in its place on a bar, into a tool, and adds the troubles that it cures.
using ToolPiece = void (*)(TreatmentRoom& room, Object& tool);

// What all treatment scenes share: the patient with a healthy mouth, the side tools, four empty bars, pause, the
// popups of the end and the manager.
class TreatmentRoom {
public:
    explicit TreatmentRoom(Scene& scene);

    // The tools take their turns in the order in which they are put out.
    void fillBar(Bar bar, std::initializer_list<ToolPiece> pieces);

    // An empty object on that bar that draws over the mouth wherever it goes. It gets no turn from the manager.
    Object& addTool(Bar bar, Vec2 at);

    GameplayMainManager& manager() const { return manager_; }
    SetExpression& face() const { return *face_; }
    Object& bar(Bar bar) const { return *bars_[static_cast<size_t>(bar)]; }
    Object& tooth(Tooth tooth) const { return *teeth_[static_cast<size_t>(tooth)]; }
    Object& mouth() const { return *mouth_; }     // zooms; what is added lies over the teeth
    Object& overlay() const { return *overlay_; } // the screen, over the patient and under the tools
    Object& panels() const { return *panels_; }   // the screen, over the tools and under the pause button

    // Hidden sparkles in the mouth's space; the patient beams while they are shown.
    Object& finishSparkles(Vec2 at, Vec2 area = Vec2(120));

    // The same for a moment, once this trouble has been destroyed.
    void sparkleWhenGone(Object& trouble, Vec2 at);

    // A ring on the target of a tool that has no hint of its own.
    void markWhileCarried(DragTool& tool, Vec2 at);

    // A hidden object in the mouth's space and over all troubles, to hang hints on.
    Object& hints();

private:
    void addPatient(Scene& scene);
    void addBars(Scene& scene);
    void addPopups(Scene& scene);

    GameplayMainManager& manager_;
    SetExpression* face_ = nullptr;
    Object* mouth_ = nullptr;
    Object* overlay_ = nullptr;
    Object* panels_ = nullptr;
    std::array<Object*, ToothCount> teeth_{};
    std::array<Object*, 4> bars_{};
    std::array<Image*, 4> trays_{};
};

} // namespace plombix
