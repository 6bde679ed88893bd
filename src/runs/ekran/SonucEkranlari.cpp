/*
 * Registers the result and comparison screens under their form names and turns the loose values an
 * opener sets into typed requests. A registered function reads these values, fills gaps from the
 * active month or institution, and builds the screen inside yap(), which turns a failed load into
 * a warning and a null pointer. Kaydet() has to run before the screens can be opened by name.
 */
#include "runs/ekran/SonucEkranlari.h"

#include "common/durum/Durum.h"
#include "common/Okuyucular.h"
#include "common/ekran/Komut.h"
#include "runs/ekran/frmKrmMaasKarsilastirma.h"
#include "shell/EkranKaydi.h"
#include "runs/AyDurumu.h"

namespace SonucEkranlari {

namespace {

// Any fraction is cut off. Callers take zero or less for a month, person or institution as not
// given.
int tamsayi(const QVariantMap& o, const QString& ad) { return int(MGenel::NullToCurrency(o.value(ad)).wholePart()); }

// A screen whose data cannot be read says so and does not open.
template <class F>
QWidget* yap(const QString& ad, F f) {
  // Stays null when f fails, and that null is what the opener gets.
  QWidget* ekran = nullptr;
  Komut::Calistir(ad + QStringLiteral(":Form_Load"), [&] { ekran = f(); }, Komut::HataDavranisi::Uyari);
  return ekran;
}

QWidget* sonucEkrani(const EkranIstegi& istek) {
  return yap(HesapSonuclari::kFormAdi, [&] { return new Form_Per_Maas_Ayrinti(istek.haklar, SonucIstegi(istek.ozellikler), istek.sahip); });
}

}  // namespace

Form_Per_Maas_Ayrinti::Istek SonucIstegi(const QVariantMap& o) {
  Form_Per_Maas_Ayrinti::Istek i;
  i.perNo = tamsayi(o, Personel::kPersonelNoOzelligi);
  i.perAdiSoyadi = MGenel::NullToTrimmedString(o.value(QStringLiteral("PerAdiSoyadi")));
  i.formAdi = MGenel::NullToTrimmedString(o.value(QStringLiteral("FORM_ADI")));
  i.hesapAyi = tamsayi(o, QStringLiteral("SonucAyi"));
  i.ayGun = tamsayi(o, QStringLiteral("Ayrinti_Ay_Gun"));
  i.farkGun = tamsayi(o, QStringLiteral("Ayrinti_Fark_Gun"));
  i.agiGvKontroluYapma = MGenel::NullToBoolean(o.value(QStringLiteral("AgiGvKontroluYapma")));
  // The cast gives null when the value is missing or is another kind of object.
  i.gezgin = qobject_cast<Personel::KisiGezgini*>(o.value(Personel::kKisiGezginiOzelligi).value<QObject*>());
  // The month is settled before the person, because the first person is looked up in that month.
  if (i.hesapAyi <= 0) i.hesapAyi = durum().AktifAy;
  if (i.perNo <= 0) {
    // Opened without a person: the first person of the month.
    i.perNo = AyDurumu::IlkKisisi(durum().BordroDb, i.hesapAyi);
  }
  return i;
}

void Kaydet() {
  Ekranlar::Kaydet(HesapSonuclari::kFormAdi, &sonucEkrani);
  Ekranlar::Kaydet(kSonucEkraniDigerAdi, &sonucEkrani);
  Ekranlar::Kaydet(frmKrmMaasKontrol::kFormAdi, [](const EkranIstegi& istek) -> QWidget* {
    return yap(frmKrmMaasKontrol::kFormAdi, [&] { return new frmKrmMaasKontrol(istek.haklar, istek.sahip); });
  });
  Ekranlar::Kaydet(frmKrmMaasKarsilastirma::kFormAdi, [](const EkranIstegi& istek) -> QWidget* {
    mvx::liste::KurumDongusu::Kurum kurum{tamsayi(istek.ozellikler, QStringLiteral("KurumNo")),
                                          MGenel::NullToTrimmedString(istek.ozellikler.value(QStringLiteral("KurumAdi")))};
    // Number and name are replaced together, so a given name is never paired with the working
    // institution's number.
    if (kurum.no <= 0) kurum = {durum().AktifKurumNo, durum().AktifKurumAdi};
    return yap(frmKrmMaasKarsilastirma::kFormAdi,
               [&] { return new frmKrmMaasKarsilastirma(istek.haklar, {kurum}, istek.sahip); });
  });
}

}  // namespace SonucEkranlari
