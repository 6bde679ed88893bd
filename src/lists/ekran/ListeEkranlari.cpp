/*
 * Fills the screen registry: each Ekranlar::Kaydet call pairs a form name with a factory lambda
 * that builds the form from an EkranIstegi, which brings the rights, the owner and any extra
 * properties. The factories build their forms inside yap, so an error raised while one is being
 * built is reported under that form's name and ends in a null pointer. Null is also the answer
 * when the yearly pension form has already run its list for another screen. The caller must
 * therefore read null as "nothing to show", not as a failure.
 */
#include "lists/ekran/ListeEkranlari.h"

#include "common/ekran/Komut.h"
#include "lists/ArAgiBordrosu.h"
#include "lists/ekran/Frm_Maas_Genel_Listesi_12Ay.h"
#include "lists/ekran/Form_MaliyeListeleri.h"
#include "lists/ekran/Frm_NetUcretListesi.h"
#include "payrolls/ekran/Form_AGI.h"
#include "platform/report/viewer/ReportViewer.h"
#include "lists/ekran/frmIndirimListesi.h"
#include "lists/ekran/frmKrmMaasBordrosuSozlesmeliIcmal.h"
#include "lists/ekran/frmKrmYillikEmeklilikBordrosu.h"
#include "lists/ekran/frmSozlesmeliMaasBordrosu.h"
#include "lists/ekran/frmSozlesmeliMemurMaasBordrosu.h"
#include "lists/ekran/frmYillikEmekliBordrosu.h"
#include "payrolls/ekran/Form_Onay.h"
#include "shell/EkranKaydi.h"

namespace ListeEkranlari {

namespace {

// A screen whose persons cannot be read says so and does not open.
template <class F>
QWidget* yap(const QString& ad, F f) {
  // ekran is assigned only once f has returned, so a constructor that throws leaves it null and
  // that null goes back to the registry.
  QWidget* ekran = nullptr;
  Komut::Calistir(ad + QStringLiteral(":Form_Load"), [&] { ekran = f(); }, Komut::HataDavranisi::Uyari);
  return ekran;
}

}  // namespace

void Kaydet() {
  // The allowance payroll's layout, for Form_AGI and for the runs without a window.
  AgiBordrosu::RaporUreticisiKaydet(&AgiDokumu::AgiBordrosuYap);
  Ekranlar::Kaydet(AgiBordrosu::kListeAdi, [](const EkranIstegi& istek) -> QWidget* {
    // The owner is tested before its name is read, because a request may come without one; sade is
    // then false.
    const bool sade = istek.sahip && istek.sahip->objectName() == QLatin1String("ANA_FORM");
    return yap(AgiBordrosu::kListeAdi, [&] {
      auto* form = new Form_AGI(istek.haklar, sade, istek.sahip);
      // A previewed allowance payroll is exported to PDF when its run ends.
      form->setOnizleyici([](rpt::Report& rapor, QWidget* sahip) {
        // The cast gives null for a report of another class, which is previewed without the PDF
        // flag. The flag must be set before exec receives the report.
        if (auto* a = qobject_cast<ArAgiBordrosu*>(&rapor)) a->setPdfAktar(true);
        rpt::ReportViewer::exec(rapor, sahip);
      });
      return form;
    });
  });
  // A request without PersonelTuru gets kGecici as its kind.
  Ekranlar::Kaydet(SozlesmeliBordro::kFormAdi, [](const EkranIstegi& istek) -> QWidget* {
    // The menu gives the kind: 7, 10 or 11.
    const int tur = istek.ozellikler.value(QStringLiteral("PersonelTuru"), int(SozlesmeliBordro::kGecici)).toInt();
    return yap(SozlesmeliBordro::kFormAdi, [&] { return new frmSozlesmeliMaasBordrosu(tur, istek.haklar, istek.sahip); });
  });
  Ekranlar::Kaydet(SozlesmeliMemur::kFormAdi, [](const EkranIstegi& istek) -> QWidget* {
    return yap(SozlesmeliMemur::kFormAdi, [&] { return new frmSozlesmeliMemurMaasBordrosu(istek.haklar, istek.sahip); });
  });
  Ekranlar::Kaydet(SozlesmeliIcmal::kFormAdi, [](const EkranIstegi& istek) -> QWidget* {
    return yap(SozlesmeliIcmal::kFormAdi, [&] {
      auto* form = new frmKrmMaasBordrosuSozlesmeliIcmal(istek.haklar, istek.sahip);
      // The constructor leaves the approval selection empty, and the one for these rights replaces
      // it here, still inside yap so that an error in it is reported too.
      form->setOnaySecimi(OnaySecimiAc(SozlesmeliIcmal::kFormAdi, istek.haklar));
      return form;
    });
  });
  // One class serves three form names. tur is captured by value because the factory runs long
  // after the loop variable is gone.
  for (frmIndirimListesi::Tur tur :
       {frmIndirimListesi::Tur::Vergi, frmIndirimListesi::Tur::Sigorta, frmIndirimListesi::Tur::EkTazminat})
    Ekranlar::Kaydet(frmIndirimListesi::FormAdi(tur), [tur](const EkranIstegi& istek) -> QWidget* {
      return yap(frmIndirimListesi::FormAdi(tur), [&] { return new frmIndirimListesi(tur, istek.haklar, istek.sahip); });
    });
  Ekranlar::Kaydet(OnIkiAy::kFormAdi, [](const EkranIstegi& istek) -> QWidget* {
    return yap(OnIkiAy::kFormAdi, [&] { return new Frm_Maas_Genel_Listesi_12Ay(istek.haklar, istek.sahip); });
  });
  Ekranlar::Kaydet(BildirimFormu::kFormAdi, [](const EkranIstegi& istek) -> QWidget* {
    return yap(BildirimFormu::kFormAdi, [&] { return new Form_MaliyeListeleri(istek.haklar, istek.sahip); });
  });
  Ekranlar::Kaydet(NetUcret::kFormAdi, [](const EkranIstegi& istek) -> QWidget* {
    return yap(NetUcret::kFormAdi, [&] { return new Frm_NetUcretListesi(istek.haklar, istek.sahip); });
  });
  Ekranlar::Kaydet(YillikEmekli::kKurumFormAdi, [](const EkranIstegi& istek) -> QWidget* {
    return yap(YillikEmekli::kKurumFormAdi, [&] {
      auto* form = new frmKrmYillikEmeklilikBordrosu(istek.haklar, istek.sahip);
      form->setOnaySecimi(OnaySecimiAc(YillikEmekli::kKurumFormAdi, istek.haklar));
      return form;
    });
  });
  Ekranlar::Kaydet(YillikEmekli::kFormAdi, [](const EkranIstegi& istek) -> QWidget* {
    // The downcast holds because the lambda creates exactly this class, and a null from yap stays
    // null.
    auto* form = static_cast<frmYillikEmekliBordrosu*>(
        yap(YillikEmekli::kFormAdi, [&] { return new frmYillikEmekliBordrosu(istek.haklar, istek.sahip); }));
    // A false answer from istekUygula means an ordinary opening, so the form is returned to be
    // shown. The null test has to come first.
    if (!form || !form->istekUygula(istek.ozellikler)) return form;
    // Another screen handed its persons over to print: the list runs at once and nothing stays open.
    form->listeAl();
    // The form was never handed out, so it is deleted here, after listeAl has returned.
    delete form;
    return nullptr;
  });
}

}  // namespace ListeEkranlari
