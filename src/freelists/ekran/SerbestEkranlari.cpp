/*
 * Registers the free-list screens with the shell and builds sample instances for a gallery. Kaydet
 * stores one factory per form name, and the shell gets a new window from it for each request. The
 * sample functions share the listing from ornekListe, so it has to outlive the windows built on
 * it.
 */
#include "freelists/ekran/SerbestEkranlari.h"

#include "freelists/ekran/Form_Serbest_Liste.h"
#include "freelists/ekran/Form_Serbest_Liste_Sayfa_Ayarlari.h"
#include "freelists/ekran/Form_Serbest_Personel_Listeleme.h"
#include "freelists/ekran/serbest_rapor.h"
#include "shell/EkranKaydi.h"

#include <QPrinter>

using namespace mvx::serbest;

namespace SerbestEkranlari {

void Kaydet() {
  Ekranlar::Kaydet(Form_Serbest_Personel_Listeleme::kAd, [](const EkranIstegi& istek) -> QWidget* {
    auto* f = new Form_Serbest_Personel_Listeleme(istek);
    // A form without its database is deleted and null is returned; the constructor has already
    // told the user the reason.
    if (f->acildi()) return f;
    delete f;
    return nullptr;
  });
  Ekranlar::Kaydet(serbest_rapor::kAd, [](const EkranIstegi& istek) -> QWidget* { return new serbest_rapor(istek); });
}

const Listeleme& ornekListe() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The third person has an empty amount to show a blank cell.
  static const Listeleme l = [] {
    Listeleme x;
    x.basliklar = {QStringLiteral("Sıra No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("Tutar")};
    x.genislikler = {sutunGenisligi(4), sutunGenisligi(30), sutunGenisligi(30), sutunGenisligi(8)};
    x.tipKodlari = {kTamsayi32, kMetin, kMetin, kPara};
    x.satirlar = {{QStringLiteral("1"), QStringLiteral("Ayşe"), QStringLiteral("ÖZTÜRK"), QStringLiteral("1234,5")},
                  {QStringLiteral("2"), QStringLiteral("Ömer"), QStringLiteral("ÇELİK"), QStringLiteral("800")},
                  {QStringLiteral("3"), QStringLiteral("İsmail"), QStringLiteral("IŞIK"), QString()}};
    return x;
  }();
  return l;
}

QWidget* sayfaAyarlariOrnegi() { return new Form_Serbest_Liste_Sayfa_Ayarlari(nullptr, ornekListe(), nullptr, {}); }

QWidget* secimOrnegi() { return new Form_Serbest_Liste_Secim(nullptr, QStringLiteral("DF")); }

QWidget* onizlemeOrnegi() {
  static SayfaAyari a = [] {
    SayfaAyari x;
    x.sayfaCinsi = QStringLiteral("A4");
    x.ustBaslik = QStringLiteral("PERSONEL LİSTESİ");
    x.tarih = QStringLiteral("15.12.2026");
    return x;
  }();
  return new Form_Serbest_Liste(nullptr, ornekListe(), a);
}

QWidget* yazdirOrnegi() {
  static const SerbestSayfaMotoru motor(ornekListe(), SayfaAyari{});
  // The gallery has no printer: the dialog is shown as it is with one.
  Form_Serbest_Yazdir::yaziciUreticiKoy([](const QString&, int) { return std::unique_ptr<QPrinter>(); });
  auto* f = new Form_Serbest_Yazdir(nullptr, motor);
  // The factory is shared by the class, so the stub is taken out as soon as the dialog is built.
  Form_Serbest_Yazdir::yaziciUreticiKoy({});
  return f;
}

}  // namespace SerbestEkranlari
