#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plombix {

class Stage;

// A higher layer draws over, and takes hits before, a lower one, wherever its objects stand in the tree.
enum class Layer { Scene, Foreground, Popup, Fade, Dialog };

inline constexpr const char* Untagged = "Untagged";

// A named place in a tree, carrying components. On the 2D screen one unit is one pixel of the reference screen.
class Object : public Tracked {
public:
    Object(Stage& stage, std::string name);

    std::string name;
    std::string tag = Untagged;
    std::optional<Layer> layer; // for it and its children; otherwise its parent's
    float opacity = 1;          // multiplies everything drawn by it and its children
    float dip = 1;              // a button's press: scales the look without disturbing scale tweens
    bool raised = false;        // while shown, it lies over all else of its layer, as an open popup must

    // The tree

    Object& add(std::string childName, Vec2 at = Vec2(0));
    Object& add(std::string childName, Vec3 at);
    Object* parent() const { return parent_; }
    void setParent(Object& newParent); // keeps the world pose; becomes the last child
    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const;
    Object& child(std::string_view childName) const;
    std::vector<Object*> children() const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void bringToFront(); // later siblings draw on top
    bool isWithin(const Object& ancestor) const;

    // The first that matches among this object and those below it, depth first, inactive ones included.
    Object* search(const std::function<bool(Object&)>& matches);
    void forEach(const std::function<void(Object&)>& visit);

    // Life

    bool active() const { return active_; } // itself and all its ancestors
    bool activeSelf() const { return activeSelf_; }
    Object& setActive(bool active);
    void keepAcrossScenes();
    void destroy(); // at the end of the frame
    Stage& stage() const { return stage_; }

    // Runs the method of that name on every script of this object that answers it.
    void send(std::string_view message);

    // Components

    template <std::derived_from<Component> T, class... Arguments> T& attach(Arguments&&... arguments) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    template <class T> T* find() const {
        for (const auto& component : components_)
            if (T* found = as<T>(*component))
                return found;
        return nullptr;
    }

    template <class T> T& get() const {
        if (T* found = find<T>())
            return *found;
        throw EngineError("'", name, "' has no ", className(typeid(T)));
    }

    template <class T> std::vector<T*> all() const {
        std::vector<T*> result;
        for (const auto& component : components_)
            if (T* found = as<T>(*component))
                result.push_back(found);
        return result;
    }

    // The pose. The 2D forms leave z as it is.

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};

    Object& setLocalPosition(Vec2 position);
    Object& setScale(float uniform);
    Object& setAngle(float degrees); // local, about z
    float angle() const { return localEuler().z; }
    Vec3 localEuler() const { return toEuler(localRotation); }
    Object& setLocalEuler(Vec3 degrees);
    void rotate(Vec3 degrees); // about its own axes

    Vec3 position() const;
    void setPosition(Vec3 world);
    void setPosition(Vec2 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 worldScale() const;
    Mat4 localMatrix() const;
    Mat4 worldMatrix() const;

private:
    friend class Stage;
    friend class Scenery;

    template <class T> static T* as(Component& component) {
        return component.removed_ ? nullptr : dynamic_cast<T*>(&component);
    }

    Component& adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Object> detach();
    void refreshActivity();
    void spreadActivity(std::vector<Component*>& affected);

    Stage& stage_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
    bool activeSelf_ = true;
    bool active_ = true;
};

// Shows the one at that index, if there is one, and hides the others.
void showOnly(const std::vector<Ref<Object>>& objects, int index);

} // namespace plombix
