/*
 * Registers a factory for each deduction screen under the name by which it is opened. Kaydet
 * builds no window; a factory runs when its screen is requested, and takes the rights, the owner
 * and a map of named properties from the request. The owner is passed on as the parent of the new
 * widget. List screens are also given the approval dialog of their list, without which their
 * approval button stays disabled in the forms based on KurumListeFormu.
 */
#include "deductions/ekran/IcraSendikaEkranlari.h"

#include <QWidget>

#include "common/durum/Durum.h"
#include "deductions/ekran/FrmIcraGirisi.h"
#include "deductions/ekran/Frm_IcraDairesi_Tanimlama.h"
#include "deductions/ekran/IcraListeFormlari.h"
#include "deductions/ekran/OzelKesintiEkranlari.h"
#include "deductions/ekran/SendikaEkranlari.h"
#include "payrolls/ekran/Form_Onay.h"
#include "personnel/KisiGezgini.h"
#include "shell/EkranKaydi.h"

namespace IcraSendikaEkranlari {

namespace {

// The order of the names is their priority: with "Personel_No" missing and "PerNo" 42 the result
// is 42, and with both missing or null it is yoksa. A value that is present but not a number gives
// 0 from toInt, not yoksa.
int tamSayi(const QVariantMap& m, std::initializer_list<const char*> adlar, int yoksa) {
  for (const char* ad : adlar) {
    const QVariant v = m.value(QString::fromLatin1(ad));
    if (v.isValid() && !v.isNull()) return v.toInt();
  }
  return yoksa;
}

// Opened from the simplified (tabbed) main window.
bool sadeMenuden(const EkranIstegi& istek) {
  // The class is compared by its name, so renaming ANA_FORM would make this false without a
  // compile error. A request without an owner gives false.
  return istek.sahip && QLatin1String(istek.sahip->metaObject()->className()) == QLatin1String("ANA_FORM");
}

// A list form registered under its list's name, with the approval choice of that list.
template <typename Form>
void kaydetListe(const QString& ad) {
  // The name is captured by value because the factory outlives this call. Form must have a
  // constructor taking the rights and then the parent.
  Ekranlar::Kaydet(ad, [ad](const EkranIstegi& istek) -> QWidget* {
    auto* form = new Form(istek.haklar, istek.sahip);
    form->setOnaySecimi(OnaySecimiAc(ad, istek.haklar));
    return form;
  });
}

}  // namespace

void Kaydet() {
  Ekranlar::Kaydet(QStringLiteral("FrmIcraGirisi"), [](const EkranIstegi& istek) -> QWidget* {
    const QVariantMap& o = istek.ozellikler;
    const int no = tamSayi(o, {"Personel_No", "PerNo"}, 0);
    // The fallback month is read when the screen is opened, not at registration, so it follows the
    // working month.
    const int ay = tamSayi(o, {"Ay"}, durum().AktifAy);
    // An opener that was not given becomes a null pointer, and so does a person list that is
    // missing or of another type in the cast below. FrmIcraGirisi therefore has to accept null for
    // both.
    QObject* acan = o.value(QStringLiteral("Degerlerin_Aktarilacagi_Form")).value<QObject*>();
    auto* gezgin = qobject_cast<Personel::KisiGezgini*>(o.value(Personel::kKisiGezginiOzelligi).value<QObject*>());
    return new FrmIcraGirisi(istek.haklar, no, ay, acan, gezgin, istek.sahip);
  });
  Ekranlar::Kaydet(QStringLiteral("Form_Ozel_Kesintiler"), [](const EkranIstegi& istek) -> QWidget* {
    const QVariantMap& o = istek.ozellikler;
    auto* gezgin = qobject_cast<Personel::KisiGezgini*>(o.value(Personel::kKisiGezginiOzelligi).value<QObject*>());
    return new Form_Ozel_Kesintiler(istek.haklar, tamSayi(o, {"Personel_No", "PerNo"}, 0), tamSayi(o, {"Ay"}, durum().AktifAy),
                                    gezgin, istek.sahip);
  });
  Ekranlar::Kaydet(QStringLiteral("frm_OzelKesintiListesi"), [](const EkranIstegi& istek) -> QWidget* {
    // Without a "KesintiTuru" property the form receives an empty string.
    auto* form = new frm_OzelKesintiListesi(istek.haklar, istek.ozellikler.value(QStringLiteral("KesintiTuru")).toString(),
                                            istek.sahip);
    form->setOnaySecimi(OnaySecimiAc(OzelKesinti::OzelKesintiListesi::kListeAdi, istek.haklar));
    return form;
  });
  // No menu item opens the enforcement offices: the screen is there under its name.
  Ekranlar::Kaydet(QStringLiteral("Frm_IcraDairesi_Tanimlama"), [](const EkranIstegi& istek) -> QWidget* {
    return new Frm_IcraDairesi_Tanimlama(istek.haklar, istek.sahip);
  });
  Ekranlar::Kaydet(QStringLiteral("frmIcraNafakaListesi"), [](const EkranIstegi& istek) -> QWidget* {
    // Not registered through kaydetListe, since the second constructor parameter here is sadeMenu
    // and the parent comes third.
    auto* form = new frmIcraNafakaListesi(istek.haklar, sadeMenuden(istek), istek.sahip);
    form->setOnaySecimi(OnaySecimiAc(IcraListeleri::IcraNafakaListesi::kListeAdi, istek.haklar));
    return form;
  });
  Ekranlar::Kaydet(QStringLiteral("frmKrmIcraNafakaListesi"), [](const EkranIstegi& istek) -> QWidget* {
    auto* form = new frmKrmIcraNafakaListesi(istek.haklar, istek.sahip);
    form->setOnaySecimi(OnaySecimiAc(IcraListeleri::KrmIcraNafakaListesi::kListeAdi, istek.haklar));
    return form;
  });
  Ekranlar::Kaydet(QStringLiteral("frmKrmIcraNafakaBilgiListesi"), [](const EkranIstegi& istek) -> QWidget* {
    auto* form = new frmKrmIcraNafakaBilgiListesi(istek.haklar, istek.sahip);
    form->setOnaySecimi(OnaySecimiAc(IcraListeleri::KrmIcraNafakaBilgiListesi::kListeAdi, istek.haklar));
    return form;
  });
  Ekranlar::Kaydet(QStringLiteral("frmSendikaBilgileriTanimlama"), [](const EkranIstegi& istek) -> QWidget* {
    return new frmSendikaBilgileriTanimlama(istek.haklar, istek.sahip);
  });
  // The union and İlksan lists, each with its approval choice.
  kaydetListe<frmSendikaListesi>(SendikaListeleri::SendikaAidatListesi::kListeAdi);
  // These screens are registered under kListeAdi, so a change to a list's name also changes the
  // name that opens its screen.
  kaydetListe<frmSendikaYardimListesi>(SendikaListeleri::SendikaYardimListesi::kListeAdi);
  kaydetListe<frmIlksanListesi>(SendikaListeleri::IlksanListesi::kListeAdi);
  kaydetListe<frmKrmSendikaListesi>(SendikaListeleri::KrmSendikaListesi::kListeAdi);
  kaydetListe<frmKrmSendikaYardimListesi>(SendikaListeleri::KrmSendikaYardimListesi::kListeAdi);
  kaydetListe<frmKrmIlksanListesi>(SendikaListeleri::KrmIlksanListesi::kListeAdi);
}

}  // namespace IcraSendikaEkranlari
