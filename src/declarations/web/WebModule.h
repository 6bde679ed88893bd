#pragma once
// The page routines of the SGK web entry, over the browser layer (platform/web): fill an element
// of the page shown (HtmlAlanDoldur), read the option texts of a list (HtmlSecenekMetinleri),
// and empty the browser's cache (UrlOnbellekTemizle). Element kinds are those of
// platform/web/PageScript.h; a missing element is passed over silently.

#include <QString>
#include <optional>

namespace mvx::web {
class Browser;
}

namespace WebModule {

// How long a page may take to answer a call before the call counts as unanswered.
inline constexpr int kCevapSuresiMs = 15000;

// False when the page did not answer (a missing element is no failure).
bool HtmlAlanDoldur(const QString& ad, const QString& deger, mvx::web::Browser& tarayici, int tur,
                    bool kismiEslesme = false);
// The option texts of the lists of that id or name, separated by character 6; nullopt when the
// page did not answer.
std::optional<QString> HtmlSecenekMetinleri(const QString& ad, mvx::web::Browser& tarayici);

}  // namespace WebModule

namespace ModuleClearCache {

// Empties the cache of the web entry's own browser profile, so that SGK's pages are fetched
// afresh; the cache of any other browser or program is not touched.
void UrlOnbellekTemizle(mvx::web::Browser& tarayici);

}  // namespace ModuleClearCache
