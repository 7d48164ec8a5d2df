#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector3.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"

namespace rovane {

class Resources;
class Settings;
class SettingsStore;

// Small operations shared by the whole app: duration and date texts, day markers in the store, items
// made from templates, links, permissions, list and text parsing, distances. Stateless: what they
// keep lives under the store keys below.
class Util {
 public:
  static constexpr const char* kLastEnterYearKey = "lastEnterYear";
  static constexpr const char* kLastEnterMonthKey = "lastEnterMonth";
  static constexpr const char* kLastEnterDayKey = "lastEnterDay";
  static constexpr const char* kIsFirstEnterGameKey = "IsFirstEnterGame";
  // Where the link operations find their addresses in the app's settings.
  static constexpr const char* kBilibiliLink = "links.bilibili";
  static constexpr const char* kXiaoHongShuLink = "links.xiaohongshu";
  static constexpr const char* kQQGroupLink = "links.qqGroup";

  // At least two digits: 5 gives "05", 123 gives "123".
  static std::string NumFormatting(std::int64_t num);
  // "mm:ss" under an hour, else "hh:mm:ss" with hours not limited to 24.
  static std::string GetStringByTime(std::int64_t sec);
  // "{0}分 {1}秒" under an hour, else "{0}小时 {1}分 {2}秒"; no leading zeros.
  static std::string GetStringByTimeCN(std::int64_t sec);
  // "{0}m {1}s" under an hour, else "{0}h {1}m {2}s"; no leading zeros.
  static std::string GetStringByTimeEN(std::int64_t sec);
  // Today's local date as yyyyMMdd. Zero-padded, so that no two days share a text (without padding
  // 15 January and 5 November of one year would both read "2026115").
  static std::string GetTodayTimeStr(const WallClock& clock);

  // Whole seconds from 0001-01-01 00:00 to the local date-time `dt`.
  static std::int64_t DateTime2SecondTime(const LocalDateTime& dt);
  // Milliseconds from 1970-01-01 00:00 UTC to the local date-time `date`, in the machine's time zone.
  static std::int64_t DateTime2Mesc(const LocalDateTime& date);
  // The local date-time `t` milliseconds after 1970-01-01 00:00 UTC, to the second.
  static LocalDateTime Msec2DateTime(std::int64_t t);
  // Whether today is on or after the given day.
  static bool DateTimeLimit(int year, int month, int day, const WallClock& clock);

  // True for the first call of each calendar day, which stores the day; false for the others.
  static bool IsTodayFirstEnterGame(SettingsStore& store, const WallClock& clock);
  // True for the first call ever; false from then on.
  static bool IsFirstEnterGame(SettingsStore& store);

  // A copy of the template under `parent`, at local position zero and scale one, switched on; its T
  // component, or nullptr when it has none.
  template <typename T>
  static T* CreateItem(const Prefab& item, GameObject& parent) {
    GameObject& clone = item.Instantiate(parent);
    clone.transform().localPosition = Vector3{};
    clone.transform().localScale = Vector3{kUnitScale, kUnitScale, kUnitScale};
    clone.SetActive(true);
    return clone.GetComponent<T>();
  }

  // Whether bit `layer` (0-31) is set in `layerMask`.
  static bool IsInLayerMask(int layer, std::uint32_t layerMask);

  // The store's details page of the package `bundleId`.
  static void OpenOnMarket(const std::string& bundleId);
  // Our channel page on Bilibili, our Xiaohongshu profile, the players' QQ group: false (logged) when
  // the settings have no address for it.
  static bool FollowBB(const Settings& settings);
  static bool FollowXiaoHongShu(const Settings& settings);
  static bool JionQQ(const Settings& settings);

  // Runtime permissions of the platform, logged.
  static bool HasPermission(std::string_view perStr);
  static void RequestPermission(std::string_view permission);

  static bool IsIntExistArray(int val, std::span<const int> arr);
  static bool IsIntExistIntList(int val, const std::vector<int>& arr) { return IsIntExistArray(val, arr); }
  // Whether the object `val` is in `arr`; false for none.
  template <typename T>
  static bool IsTExistTList(const T* val, const std::vector<T*>& arr) {
    return val != nullptr && std::find(arr.begin(), arr.end(), val) != arr.end();
  }
  // One element drawn uniformly; `tarray` must not be empty.
  template <typename T>
  static const T& GetRandomValueInArray(const std::vector<T>& tarray, Random& random) {
    assert(!tarray.empty());
    return tarray[static_cast<std::size_t>(random.Range(0, static_cast<int>(tarray.size())))];
  }
  // Each text as a 32-bit int; nullopt when one is not such a number (a data error).
  static std::optional<std::vector<int>> ConventStringList2IntList(std::span<const std::string> strList);
  // `splitStr` cut at every `sign`, each piece converted as above.
  static std::optional<std::vector<int>> ConventString2IntBySplitSign(std::string_view splitStr, char sign);
  // The text resource at `path` as key = value lines (String2Map); nullopt when it is missing.
  static std::optional<std::map<std::string, std::string>> GetDicFromText(const Resources& resources,
                                                                          std::string_view path);
  // Lines "key = value": both trimmed, anything after a second '=' dropped, lines without '=' skipped;
  // a later line replaces an earlier one with the same key.
  static std::map<std::string, std::string> String2Map(std::span<const std::string> lines);

  // The MD5 digest of a file's bytes as 32 lower-case hexadecimal digits; empty (and the reason
  // logged) when the file cannot be read.
  static std::string GetMD5HashFromFile(const std::filesystem::path& filePath);
  // The MD5 digest of `text`'s bytes (UTF-8) as 32 lower-case hexadecimal digits.
  static std::string GetMD5HashFromText(std::string_view text);
  // The SHA-1 digest of `text`'s bytes (UTF-8) as 40 lower-case hexadecimal digits.
  static std::string GetSHA1HashFromText(std::string_view text);

  static float SqrDistance(const Vector3& a, const Vector3& b);
  // The length of the path from `currentPos` through the points of `vList` in order.
  static float Vector3ListDistance(std::span<const Vector3> vList, const Vector3& currentPos);

 private:
  static constexpr float kUnitScale = 1.0f;
};

}  // namespace rovane
