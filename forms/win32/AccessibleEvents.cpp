#include "AccessibleEvents.h"

#include "Oleacc.h"

namespace {

// UI Automation's notification, from Windows 10 1709 on; older systems, and Wine, lack it. The
// provider is passed as its IUnknown, so that no automation header is needed.
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND window, IUnknown** provider);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown* provider, int kind, int processing,
                                                BSTR text, BSTR activity);
// NotificationKind_ActionCompleted and NotificationProcessing_ImportantMostRecent: the result
// of what the user asked for, a newer one replacing an older one not yet read.
constexpr int ActionCompleted = 2;
constexpr int ImportantMostRecent = 1;

struct Automation {
  HostProviderFromHwnd HostProvider = nullptr;
  RaiseNotificationEvent RaiseNotification = nullptr;
  decltype(&::SysFreeString) FreeString = nullptr;
};

const Automation& LoadedAutomation() {
  static const Automation automation = [] {
    Automation loaded;
    HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
    HMODULE oleaut = LoadLibraryW(L"oleaut32.dll");
    if (core == nullptr || oleaut == nullptr) {
      return loaded;
    }
    // The system's own signatures, as its documentation gives them.
    loaded.RaiseNotification = reinterpret_cast<RaiseNotificationEvent>(
        reinterpret_cast<void*>(GetProcAddress(core, "UiaRaiseNotificationEvent")));
    loaded.HostProvider = reinterpret_cast<HostProviderFromHwnd>(
        reinterpret_cast<void*>(GetProcAddress(core, "UiaHostProviderFromHwnd")));
    loaded.FreeString = reinterpret_cast<decltype(&::SysFreeString)>(
        reinterpret_cast<void*>(GetProcAddress(oleaut, "SysFreeString")));
    return loaded;
  }();
  return automation;
}

void RaiseAutomationNotification(HWND window, const std::wstring& text) {
  const Automation& automation = LoadedAutomation();
  if (automation.RaiseNotification == nullptr || automation.HostProvider == nullptr ||
      automation.FreeString == nullptr) {
    return;
  }
  IUnknown* provider = nullptr;
  if (FAILED(automation.HostProvider(window, &provider)) || provider == nullptr) {
    return;
  }
  BSTR said = AllocatedString(text);
  BSTR activity = AllocatedString(L"biocompat.verdict");
  if (said != nullptr && activity != nullptr) {
    automation.RaiseNotification(provider, ActionCompleted, ImportantMostRecent, said, activity);
  }
  automation.FreeString(said);
  automation.FreeString(activity);
  provider->Release();
}

}  // namespace

void RaiseAnnouncement(HWND window, LONG child, const std::wstring& text) {
  NotifyWinEvent(EVENT_SYSTEM_ALERT, window, OBJID_CLIENT, child);
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, child);
  NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, window, OBJID_CLIENT, child);
  RaiseAutomationNotification(window, text);
}
