/*
 * Thin wrappers that pass page calls on to the browser layer and give each script call the same
 * bounded wait for its answer.
 */
#include "declarations/web/WebModule.h"

#include "platform/web/Browser.h"
#include "platform/web/PageScript.h"

namespace WebModule {

bool HtmlAlanDoldur(const QString& ad, const QString& deger, mvx::web::Browser& tarayici, int tur, bool kismiEslesme) {
  // Only whether an answer came counts; its content is dropped.
  return mvx::web::page::setField(tarayici, ad, deger, tur, kismiEslesme, kCevapSuresiMs).has_value();
}

std::optional<QString> HtmlSecenekMetinleri(const QString& ad, mvx::web::Browser& tarayici) {
  return mvx::web::page::optionTexts(tarayici, ad, kCevapSuresiMs);
}

}  // namespace WebModule

namespace ModuleClearCache {

void UrlOnbellekTemizle(mvx::web::Browser& tarayici) { tarayici.clearCache(); }

}  // namespace ModuleClearCache
