#pragma once

#include <string>

#include "Windows.h"
// clang-format off
#include <ole2.h>
#include <oleacc.h>
// clang-format on

// The system's accessibility and automation entry points, loaded on the first question a screen
// reader asks: a program that nobody reads pays nothing for them at start-up. Null where the
// system has none.
struct OleaccEntryPoints {
  decltype(&::CreateStdAccessibleObject) CreateStdAccessibleObject = nullptr;
  decltype(&::LresultFromObject) LresultFromObject = nullptr;
  decltype(&::AccessibleObjectFromWindow) AccessibleObjectFromWindow = nullptr;
  decltype(&::SysAllocString) SysAllocString = nullptr;
  decltype(&::CoInitializeEx) CoInitializeEx = nullptr;
};

const OleaccEntryPoints& Oleacc();

// A BSTR for a reader, who frees it; null when there is no memory.
BSTR AllocatedString(const std::wstring& text);
