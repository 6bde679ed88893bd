/*
 * Runs three lists through one form. The chosen Tur decides which engine Motor builds; Motor owns
 * it through the common ListeMotoru pointer and keeps a second pointer to its options, whose type
 * both engines share. Motor is the first base class, so the list exists by the time ListeFormu is
 * given a reference to it. The insurance kind also replaces the previewer, in order to report what
 * could not be read.
 */
#include "lists/ekran/frmIndirimListesi.h"

#include <QRadioButton>

#include "common/durum/Durum.h"
#include "deductions/DigerKesintiListeleri.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include "lists/IndirimListeleri.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/message/MessageService.h"
#include "platform/report/Report.h"
#include "platform/report/viewer/ReportViewer.h"

using frmIndirimListesiDetay::Tur;

namespace {

// The insurance title comes from DigerListeler and the other two from IndirimListeleri. The last
// return only serves a value outside the enum.
QString indirimBasligi(Tur tur) {
  switch (tur) {
    case Tur::Vergi: return IndirimListeleri::Baslik(IndirimListeleri::Tur::VergiIndirimleri);
    case Tur::Sigorta: return DigerListeler::Baslik(DigerListeler::Tur::OzelSigorta);
    case Tur::EkTazminat: return IndirimListeleri::Baslik(IndirimListeleri::Tur::EkTazminat);
  }
  return {};
}

}  // namespace

frmIndirimListesiDetay::Motor::Motor(Tur t, const Donem& donem) : tur(t) {
  if (t == Tur::Sigorta) {
    auto l = std::make_unique<DigerListeler::KesintiListesi>(DigerListeler::Tur::OzelSigorta, donem);
    // Taken while the concrete type is still known, since it is reached here through the concrete
    // list. The move below passes on ownership but leaves the list at its address, so the pointer
    // stays good as long as liste keeps that object.
    secenekler = &l->secenekler();
    liste = std::move(l);
  } else {
    auto l = std::make_unique<IndirimListeleri::IndirimListesi>(
        t == Tur::Vergi ? IndirimListeleri::Tur::VergiIndirimleri : IndirimListeleri::Tur::EkTazminat, donem);
    secenekler = &l->secenekler();
    liste = std::move(l);
  }
}

frmIndirimListesiDetay::Motor::~Motor() = default;

QString frmIndirimListesi::FormAdi(Tur tur) {
  switch (tur) {
    case Tur::Vergi: return IndirimListeleri::ListeAdi(IndirimListeleri::Tur::VergiIndirimleri);
    case Tur::Sigorta: return DigerListeler::ListeAdi(DigerListeler::Tur::OzelSigorta);
    case Tur::EkTazminat: return IndirimListeleri::ListeAdi(IndirimListeleri::Tur::EkTazminat);
  }
  return {};
}

frmIndirimListesi::frmIndirimListesi(Tur tur, const EkranHaklari& haklar, QWidget* parent)
    : Motor(tur, durum().donem), ListeFormu(*Motor::liste, indirimBasligi(tur), parent) {
  MaasSecenekKutulari::Kutular k;
  k.tekCerceve = true;
  // Only the tax relief list gets the Ek Ders box; the other two kinds pass false.
  k.ekders = tur == Tur::Vergi;
  k.ekdersAyi = false;
  kutular_ = new MaasSecenekKutulari(this, durum().donem, secenekler(), k);
  using S = IndirimListeleri::IndirimListesi;  // the insurance list has the same columns
  // Checked at once, so the form starts sorted by personnel number.
  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), S::sNo)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), S::sAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("Vergi No"), S::sVergiNo);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), S::sSoyadAd);
  BordroKutulari::secenekSirasi(*this, kutular_->cerceveler());
  setOnaySecimi(OnaySecimiAc(FormAdi(tur), haklar));
  if (tur == Tur::Sigorta)
    setOnizleyici([this](rpt::Report& rapor, QWidget* sahip) {
      // The cast holds because this previewer is set only for Tur::Sigorta, the kind for which
      // Motor builds a KesintiListesi.
      const auto& l = static_cast<DigerListeler::KesintiListesi&>(liste());
      // The warning comes before the preview and does not stop it: with two unread items the user
      // sees two lines, then the list without them.
      if (!l.hatalar().isEmpty())
        mvx::ui::warning(QStringLiteral("Aşağıdaki bilgiler okunamadı; liste bunlar olmadan hazırlandı:\n") +
                             l.hatalar().join(u'\n'),
                         {}, sahip);
      rpt::ReportViewer::exec(rapor, sahip);
    });
}
