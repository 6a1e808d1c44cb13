#include "tutorials/TutorialManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void RegisterTutorialTemplates() {
  eng::Engine::Get().templates().Register(TutorialManager::kTemplate, [](eng::GameObject* parent) {
    eng::GameObject* go = eng::GameObject::Create(TutorialManager::kTemplate, parent);
    go->AddComponent<TutorialManager>();
    return go;
  });
}
