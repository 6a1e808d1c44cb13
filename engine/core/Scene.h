#pragma once
// Scenes hold root objects. Scenes are registered by name with a builder and loaded by name; a
// single load replaces every loaded scene except the objects kept across loads.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  SceneManager();
  ~SceneManager();

  void Register(std::string name, Builder build);
  bool IsRegistered(std::string_view name) const;

  // Unloads every loaded scene (objects kept across loads survive), then builds `name` and makes
  // it active. Returns false (and logs) when no scene has that name.
  bool LoadScene(std::string_view name);
  // Builds `name` beside the loaded scenes.
  bool LoadSceneAdditive(std::string_view name);
  // Destroys the scene's objects and forgets it.
  void UnloadScene(std::string_view name);

  Scene* ActiveScene();
  Scene* GetScene(std::string_view name) const;
  Scene* PersistentScene() { return persistent_.get(); }
  // Loaded scenes, the persistent one last.
  std::vector<Scene*> LoadedScenes() const;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Scene* s : LoadedScenes())
      for (auto& r : s->roots())
        if (!r->IsDestroyed())
          if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Scene* s : LoadedScenes())
      for (auto& r : s->roots())
        if (!r->IsDestroyed())
          for (T* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
  }

  // Called by the engine when it shuts down: destroys every object.
  void DestroyAll();

 private:
  bool Build(std::string_view name);
  std::vector<std::pair<std::string, Builder>> builders_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
};

}  // namespace eng
