// The installed views, each the view that does nothing until the windows install theirs.
#include "core/Views.h"

namespace views {
namespace {

template <class View>
View*& slot() {
  // Each view type gets its own static pointer; returning it by reference lets install() assign to
  // it.
  static View* installed = nullptr;
  return installed;
}

template <class View>
View& current() {
  static View idle;
  // Read again on every call, so a newly installed view serves from the next call on. The pointer
  // is not owned: the view must outlive its installation.
  View* installed = slot<View>();
  return installed ? *installed : idle;
}

}  // namespace

TurnView& turn() { return current<TurnView>(); }
ReplyView& reply() { return current<ReplyView>(); }
SettingsView& settings() { return current<SettingsView>(); }
StartupView& startup() { return current<StartupView>(); }
SceneView& scene() { return current<SceneView>(); }

void install(TurnView* turn, SettingsView* settings, StartupView* startup, SceneView* scene,
             ReplyView* reply) {
  slot<TurnView>() = turn;
  // A call that leaves out the last argument passes null and so takes out an installed reply view.
  slot<ReplyView>() = reply;
  slot<SettingsView>() = settings;
  slot<StartupView>() = startup;
  slot<SceneView>() = scene;
}

}  // namespace views
