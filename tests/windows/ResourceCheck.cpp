// Checks, under Windows or Wine, the resources that Windows itself reads from the program's
// executable: the icon that Explorer and the taskbar show, the manifest, and the version
// that the file's properties show.
//   resource-check EXE VERSION
#include <windows.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

#pragma pack(push, 2)
// Mirrors the icon group layout in the resource. Packing to 2 keeps an entry at 14 bytes; default
// alignment would pad it to 16, and every entry after the first would be read from the wrong
// place.
struct IconGroupEntry {
  BYTE width;
  BYTE height;
  BYTE colourCount;
  BYTE reserved;
  WORD planes;
  WORD bitCount;
  DWORD bytesInResource;
  WORD id;
};
struct IconGroupHeader {
  WORD reserved;
  WORD type;
  WORD count;
};
#pragma pack(pop)

int failures = 0;

// Counts a failure and carries on, so one run reports every check; main turns the count into the
// exit status.
void check(bool ok, const char* what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAIL", what);
  if (!ok)
    ++failures;
}

std::wstring widen(const char* text) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  // The length includes the terminator because the input length is -1: "abc" gives 4, and the
  // string gets 3 characters. A failed conversion gives 0 and an empty string.
  std::wstring wide(length > 0 ? length - 1 : 0, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
  return wide;
}

// The icon sizes in the group named MAINICON, in pixels; -1 stands for any that is not square.
std::set<int> mainIconSizes(HMODULE module) {
  std::set<int> sizes;
  HRSRC found = FindResourceW(module, L"MAINICON", MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  if (!found)
    return sizes;
  // The locked data belongs to the module and needs no freeing, but it must not be used after
  // FreeLibrary.
  const auto* header =
      static_cast<const IconGroupHeader*>(LockResource(LoadResource(module, found)));
  if (!header || SizeofResource(module, found) < sizeof(IconGroupHeader))
    return sizes;
  const auto* entries = reinterpret_cast<const IconGroupEntry*>(header + 1);
  for (WORD i = 0; i < header->count; ++i) {
    // A 32 by 48 icon adds both -1 and 32, so the set can't equal the expected one. Icons of equal
    // size count once.
    if (entries[i].width != entries[i].height)
      sizes.insert(-1);
    sizes.insert(entries[i].width);
  }
  return sizes;
}

std::wstring versionString(const std::vector<BYTE>& info, const wchar_t* name) {
  void* value = nullptr;
  UINT length = 0;
  // The path names a single string table, so a text stored only under another language or code
  // page counts as missing.
  const std::wstring path = std::wstring(L"\\StringFileInfo\\041904B0\\") + name;
  if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0)
    return {};
  return static_cast<const wchar_t*>(value);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: resource-check EXE VERSION\n");
    return 2;
  }
  const std::wstring exe = widen(argv[1]);
  const std::wstring version = widen(argv[2]);

  // Mapped as data, so none of the program's code runs and its imports are not loaded.
  HMODULE module = LoadLibraryExW(exe.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module) {
    std::fprintf(stderr, "cannot open %s\n", argv[1]);
    return 2;
  }
  check(mainIconSizes(module) == std::set<int>{32, 48}, "MAINICON holds a 32 and a 48 pixel icon");
  check(FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)) != nullptr,
        "the application manifest is embedded");
  FreeLibrary(module);

  DWORD ignored = 0;
  // Without version information the size is 0 and the vector stays empty. The check then fails
  // before reading anything, and the block below is skipped.
  std::vector<BYTE> info(GetFileVersionInfoSizeW(exe.c_str(), &ignored));
  check(!info.empty() &&
            GetFileVersionInfoW(exe.c_str(), 0, static_cast<DWORD>(info.size()), info.data()),
        "the executable has version information");
  if (!info.empty()) {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    const bool hasFixed =
        VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length);
    unsigned major = 0, minor = 0, patch = 0;
    // Parts that are absent from the argument stay 0.
    std::swscanf(version.c_str(), L"%u.%u.%u", &major, &minor, &patch);
    // Version 1.2.3 must be stored as 0x00010002 and 0x00030000, so the fourth part has to be 0.
    check(hasFixed && fixed->dwFileVersionMS == DWORD{major << 16 | minor} &&
              fixed->dwFileVersionLS == DWORD{patch << 16} &&
              fixed->dwProductVersionMS == fixed->dwFileVersionMS &&
              fixed->dwProductVersionLS == fixed->dwFileVersionLS,
          "the numeric file and product versions are the project's");
    // Compares the whole argument as text: "1.2" would match the numbers of 1.2.0 but not its
    // strings.
    check(versionString(info, L"FileVersion") == version &&
              versionString(info, L"ProductVersion") == version,
          "the file and product version texts are the project's");
    check(versionString(info, L"FileDescription") ==
              L"\u0421\u043e\u0432\u043c\u0435\u0441\u0442"
              L"\u0438\u043c\u043e\u0441\u0442\u044c",
          "the description is the program's name in Cyrillic");
  }
  // Status 1 means a failed check; 2 is kept for wrong usage or a file that can't be opened.
  return failures == 0 ? 0 : 1;
}
