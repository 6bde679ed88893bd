#include "payrolls/ekran/OnayVeDefterEkranlari.h"

#include "common/ekran/Komut.h"
#include "payrolls/ekran/frmKisiselBordro.h"
#include "payrolls/ekran/frmMaasDefteri.h"
#include "shell/EkranKaydi.h"

namespace OnayVeDefterEkranlari {

namespace {

// A screen whose persons cannot be read says so and does not open.
template <class F>
QWidget* yap(const QString& ad, F f) {
  QWidget* ekran = nullptr;
  Komut::Calistir(ad + QStringLiteral(":Form_Load"), [&] { ekran = f(); }, Komut::HataDavranisi::Uyari);
  return ekran;
}

}  // namespace

void Kaydet() {
  Ekranlar::Kaydet(QStringLiteral("frmMaasDefteri"), [](const EkranIstegi& istek) -> QWidget* {
    return yap(QStringLiteral("frmMaasDefteri"), [&] { return new frmMaasDefteri(istek.haklar, istek.sahip); });
  });
  Ekranlar::Kaydet(QStringLiteral("frmKisiselBordro"), [](const EkranIstegi& istek) -> QWidget* {
    // The results screen of the salary runs asks for one person's payslip of the month it shows
    // (its person "PerNo", its month "SonucAyi" and its opener "FORM_ADI"): previewed at once, no
    // selection screen stays open.
    const QVariantMap& o = istek.ozellikler;
    if (o.contains(QStringLiteral("PerNo")) && o.contains(QStringLiteral("SonucAyi"))) {
      KisiselBordroYazdir(o.value(QStringLiteral("PerNo")).toInt(), o.value(QStringLiteral("SonucAyi")).toInt(),
                          o.value(QStringLiteral("FORM_ADI")).toString(), istek.sahip);
      return nullptr;
    }
    return yap(QStringLiteral("frmKisiselBordro"), [&] { return new frmKisiselBordro(istek.haklar, istek.sahip); });
  });
}

}  // namespace OnayVeDefterEkranlari
