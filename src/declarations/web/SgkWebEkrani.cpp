/*
 * Registers a creator under the dialog's form name. Each request for the screen reads the bulk
 * notice screen afresh and builds the dialog over the requesting widget. A replaced browser
 * factory is kept in one static and looked up at that moment, so a replacement set after
 * registration still counts.
 */
#include "declarations/web/SgkWebEkrani.h"

#include <QComboBox>
#include <QRadioButton>

#include "common/durum/Durum.h"
#include "declarations/SgkWebGirisi.h"
#include "declarations/ekran/Frm_IseGirisCikisXML.h"
#include "platform/grid/view/GridView.h"
#ifdef MVX_WEBENGINE
#include "platform/web/engine/WebEngineBrowser.h"
#endif

namespace SgkWebEkrani {

namespace {

TarayiciUretici& degistirilen() {
  static TarayiciUretici u;
  return u;
}

TarayiciUretici programinTarayicisi() {
#ifdef MVX_WEBENGINE
  return [](QWidget* sahip, mvx::web::Browser* ayniProfil) -> std::unique_ptr<mvx::web::Browser> {
    return std::make_unique<mvx::web::WebEngineBrowser>(sahip, qobject_cast<mvx::web::WebEngineBrowser*>(ayniProfil));
  };
#else
  return {};
#endif
}

}  // namespace

void TarayiciUreticisiDegistir(TarayiciUretici uretici) { degistirilen() = std::move(uretici); }

TekTekGirdisi BulkEkrandanGirdi(const QWidget* bulkEkran) {
  TekTekGirdisi g;
  g.yil = durum().donem.yil();
  // Another kind of widget, or none, fails the cast; the input then holds the year and no rows.
  const auto* toplu = qobject_cast<const Frm_IseGirisCikisXML*>(bulkEkran);
  if (!toplu) return g;
  g.giris = toplu->OPT_GIRIS()->isChecked();
  // The index starts at 0: index 0 gives month 1, index 12 gives 13, the first difference period.
  g.ay = toplu->Cmb_Ay1()->currentIndex() + 1;
  g.satirlar = TekTekGirdisi::IsaretliSatirlar(toplu->SPR_DETAY()->sheet());
  g.isKolu = toplu->CMB_CSGB_ISKOLU()->currentText().trimmed();
  return g;
}

void Kaydet() {
  Ekranlar::Kaydet(Frm_IseGirisCikisTekTek::kFormAdi, [](const EkranIstegi& i) -> QWidget* {
    TekTekAyarlari ayarlar;
    ayarlar.sunucu = Bildirge::SgkWeb::SunucuAdresiOku();
    const TarayiciUretici uretici = degistirilen() ? degistirilen() : programinTarayicisi();
    return new Frm_IseGirisCikisTekTek(BulkEkrandanGirdi(i.sahip), i.haklar, uretici, ayarlar, i.sahip);
  });
}

}  // namespace SgkWebEkrani
