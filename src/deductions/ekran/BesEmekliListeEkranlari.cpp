/*
 * Registers a factory for each pension and deduction-list screen under its form name. No screen is
 * built here: a factory runs when its name is requested, takes the rights, the owner and any extra
 * properties from the request, and builds the form inside yap, which reports a failure. List forms
 * are also given their OnaySecimi before they are returned.
 */
#include "deductions/ekran/BesEmekliListeEkranlari.h"

#include <QWidget>

#include "common/ekran/Komut.h"
#include "deductions/BesListeleri.h"
#include "deductions/EmekliKesintiListesi.h"
#include "deductions/ekran/BesListeFormlari.h"
#include "deductions/ekran/DigerListeFormlari.h"
#include "deductions/ekran/EmekliKesintiEkranlari.h"
#include "deductions/ekran/FRM_TopluBesGirisi.h"
#include "deductions/ekran/Frm_BES_Sirketleri.h"
#include "payrolls/ekran/Form_Onay.h"
#include "personnel/KisiGezgini.h"
#include "shell/EkranKaydi.h"

namespace BesEmekliListeEkranlari {

namespace {

// A screen whose data cannot be read says so and does not open.
template <class F>
QWidget* yap(const QString& ad, F f) {
  // Assigned only once f has returned, so a constructor that throws leaves it null and the caller
  // gets no screen. The name serves as the prefix of the error's origin, as in
  // "Frm_BES_Sirketleri:Form_Load".
  QWidget* ekran = nullptr;
  Komut::Calistir(ad + QStringLiteral(":Form_Load"), [&] { ekran = f(); }, Komut::HataDavranisi::Uyari);
  return ekran;
}

// The owner is tested first because a request may come without one; such a request gets the normal
// defaults.
bool sadeMenu(const EkranIstegi& istek) {
  return istek.sahip && istek.sahip->objectName() == QLatin1String("ANA_FORM");
}

}  // namespace

void Kaydet() {
  // The inner lambda may capture the request by reference because yap runs it before returning.
  // The registered outer lambda captures nothing, since it is kept for later.
  Ekranlar::Kaydet(QStringLiteral("Frm_BES_Sirketleri"), [](const EkranIstegi& istek) -> QWidget* {
    return yap(QStringLiteral("Frm_BES_Sirketleri"), [&] { return new Frm_BES_Sirketleri(istek.haklar, istek.sahip); });
  });
  Ekranlar::Kaydet(QStringLiteral("FRM_TopluBesGirisi"), [](const EkranIstegi& istek) -> QWidget* {
    return yap(QStringLiteral("FRM_TopluBesGirisi"), [&] { return new FRM_TopluBesGirisi(istek.haklar, istek.sahip); });
  });
  // The same constant is the registration name, the error prefix and the name passed to
  // OnaySecimiAc, so the three cannot drift apart.
  Ekranlar::Kaydet(BesListeleri::kKesintiListesi, [](const EkranIstegi& istek) -> QWidget* {
    return yap(BesListeleri::kKesintiListesi, [&] {
      // The flag goes to the constructor because the form applies its simplified defaults while it
      // builds its option boxes.
      auto* f = new Frm_BireyselEmeklilikListesi(istek.haklar, sadeMenu(istek), istek.sahip);
      f->setOnaySecimi(OnaySecimiAc(BesListeleri::kKesintiListesi, istek.haklar));
      return f;
    });
  });
  Ekranlar::Kaydet(BesListeleri::kKontrolListesi, [](const EkranIstegi& istek) -> QWidget* {
    return yap(BesListeleri::kKontrolListesi, [&] {
      // This form has no simplified variant, so the owner's name is not looked at.
      auto* f = new Frm_BES_KontrolListesi(istek.haklar, istek.sahip);
      f->setOnaySecimi(OnaySecimiAc(BesListeleri::kKontrolListesi, istek.haklar));
      return f;
    });
  });
  Ekranlar::Kaydet(BesListeleri::kKrmListesi, [](const EkranIstegi& istek) -> QWidget* {
    return yap(BesListeleri::kKrmListesi, [&] {
      auto* f = new frmKrmBESListesi(istek.haklar, sadeMenu(istek), istek.sahip);
      f->setOnaySecimi(OnaySecimiAc(BesListeleri::kKrmListesi, istek.haklar));
      return f;
    });
  });

  // The pension fund.
  Ekranlar::Kaydet(QStringLiteral("frmEmekliKesintileriBagimsiz"), [](const EkranIstegi& istek) -> QWidget* {
    return yap(QStringLiteral("frmEmekliKesintileriBagimsiz"),
               [&] { return new frmEmekliKesintileriBagimsiz(istek.haklar, istek.sahip); });
  });
  Ekranlar::Kaydet(QStringLiteral("frmTopluEmekliKesintileri"), [](const EkranIstegi& istek) -> QWidget* {
    return yap(QStringLiteral("frmTopluEmekliKesintileri"),
               [&] { return new frmTopluEmekliKesintileri(istek.haklar, istek.sahip); });
  });
  // Opened by the personnel form for its person, stepping through the form's list.
  Ekranlar::Kaydet(QStringLiteral("frmEmekliKesintileriPersonel"), [](const EkranIstegi& istek) -> QWidget* {
    // An absent property gives a null object, and the cast turns an object of another type into
    // null as well; both cases fall back to the plain properties below.
    auto* gezgin = qobject_cast<Personel::KisiGezgini*>(istek.ozellikler.value(Personel::kKisiGezginiOzelligi).value<QObject*>());
    // The navigator wins over the number property, so the screen starts on the person the
    // navigator stands at. With neither of them the number is 0.
    const int no = gezgin ? gezgin->siraNo() : istek.ozellikler.value(Personel::kPersonelNoOzelligi).toInt();
    const QString ad = gezgin ? gezgin->ad() + u' ' + gezgin->soyad()
                              : istek.ozellikler.value(QStringLiteral("PerAdiSoyadi")).toString();
    // The navigator is passed on even when it is null; number and name are then all the form
    // receives about the person.
    return yap(QStringLiteral("frmEmekliKesintileriPersonel"),
               [&] { return new frmEmekliKesintileriPersonel(istek.haklar, no, ad, gezgin, istek.sahip); });
  });
  Ekranlar::Kaydet(EmekliKesintileri::kListeAdi, [](const EkranIstegi& istek) -> QWidget* {
    return yap(EmekliKesintileri::kListeAdi, [&] {
      // Takes no simplified flag either, so it opens the same way from every owner.
      auto* f = new frmEmekliKesintiListesi(istek.haklar, istek.sahip);
      f->setOnaySecimi(OnaySecimiAc(EmekliKesintileri::kListeAdi, istek.haklar));
      return f;
    });
  });

  // The simple deduction lists (the insurance-relief form belongs to the other payrolls).
  for (const DigerListeler::Tur tur : {DigerListeler::Tur::Askerlik, DigerListeler::Tur::Lojman,
                                       DigerListeler::Tur::Kefalet, DigerListeler::Tur::Rapor}) {
    // The name is worked out once per kind and serves for registration, error prefix and
    // OnaySecimiAc alike.
    const QString ad = DigerListeler::ListeAdi(tur);
    // Kind and name are captured by value: the factory runs long after this loop has ended, when
    // references to its variables would dangle. One form class serves all four kinds, told apart
    // by tur.
    Ekranlar::Kaydet(ad, [tur, ad](const EkranIstegi& istek) -> QWidget* {
      return yap(ad, [&] {
        auto* f = new frmKesintiListesi(tur, istek.haklar, istek.sahip);
        f->setOnaySecimi(OnaySecimiAc(ad, istek.haklar));
        return f;
      });
    });
  }
}

}  // namespace BesEmekliListeEkranlari
