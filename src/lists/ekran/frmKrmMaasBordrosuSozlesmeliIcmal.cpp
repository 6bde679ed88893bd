/*
 * Shows the contract-staff payroll over institutions and keeps its choices in step with the list.
 * Motor loads and sorts the institutions first, since the KurumListeFormu base takes references to
 * them in its constructor. Each change of a radio button, a pay kind or the date calls
 * secenekleriAl, which copies the choices into the list's Secenekler; denetle and calistir then
 * work from the list, not from the boxes.
 */
#include "lists/ekran/frmKrmMaasBordrosuSozlesmeliIcmal.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/Komut.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include "lists/ekran/ListeKutulari.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "platform/ui/MaskedDateEdit.h"

// The sort follows the load because there are no rows to order before it. An exception here stops
// the form before any widget is made.
frmKrmMaasBordrosuSozlesmeliIcmalDetay::Motor::Motor() {
  liste.kurumSecimi().KurumYukle(durum().SabitDb, false);
  liste.kurumSecimi().secim().sirala(IcraListeleri::KurumSecimi::kAdi);
}

frmKrmMaasBordrosuSozlesmeliIcmal::frmKrmMaasBordrosuSozlesmeliIcmal(const EkranHaklari& haklar, QWidget* parent)
    : KurumListeFormu(haklar, SozlesmeliIcmal::kFormAdi, QStringLiteral("SÖZLEŞMELİ MAAŞ BORDROSU (GEÇİCİ SSK)"),
                      Motor::liste.kurumSecimi().kurumlar(), Motor::liste.kurumSecimi().secim(), 0, parent) {
  // The signal is connected as soon as the button exists, so the setChecked calls below already
  // reach secenekleriAl. hazir_ is still false then and turns them away; otherwise TxtTarih would
  // be read while null.
  auto secenek = [&](QWidget* c, const QString& ad, const QString& yazi) {
    auto* s = new QRadioButton(yazi, c);
    s->setObjectName(ad);
    static_cast<QVBoxLayout*>(c->layout())->addWidget(s, 0, Qt::AlignLeft);
    connect(s, &QRadioButton::toggled, this, [this] { secenekleriAl(); });
    return s;
  };
  QGroupBox* tur = BordroKutulari::cerceve(secenekCercevesi(), QStringLiteral("fraListeTuru"), QStringLiteral("Liste Türü"));
  OPT_LISTE_TURU[0] = secenek(tur, QStringLiteral("OPT_LISTE_TURU_0"), QStringLiteral("Kurum İcmal"));
  OPT_LISTE_TURU[1] = secenek(tur, QStringLiteral("OPT_LISTE_TURU_1"), QStringLiteral("Personel Detaylı"));
  OPT_LISTE_TURU[1]->setChecked(true);
  QGroupBox* ucretli =
      BordroKutulari::cerceve(secenekCercevesi(), QStringLiteral("fraPersonelTuru"), QStringLiteral("Personel Türü"));
  optUcretli7 = secenek(ucretli, QStringLiteral("optUcretli_7"), QStringLiteral("Sözleşmeli Personel(Geçici-SGK)"));
  optUcretli10 = secenek(ucretli, QStringLiteral("optUcretli_10"), QStringLiteral("657-4/B Sözleşmeli Personel"));
  optUcretli11 = secenek(ucretli, QStringLiteral("optUcretli_11"), QStringLiteral("İŞKUR Geçici Personel"));
  optUcretli11->setChecked(true);

  MaasSecenekKutulari::Kutular k;
  k.kistelYazisi = QStringLiteral("Kıstel Maaş Dahil");
  k.tekCerceve = true;
  kutular = new MaasSecenekKutulari(secenekCercevesi(), durum().donem, liste().secenekler().kaynak, k);
  connect(kutular, &MaasSecenekKutulari::degisti, this, [this] { secenekleriAl(); });

  QWidget* tarihSatiri = ListeKutulari::tarihSatiri(secenekCercevesi(), TxtTarih);
  connect(TxtTarih, &QLineEdit::textChanged, this, [this] { secenekleriAl(); });

  // The casts give the braced list a single element type, without which the loop would not
  // compile.
  for (QWidget* w : {static_cast<QWidget*>(tur), static_cast<QWidget*>(ucretli), kutular->cerceveler().front(), tarihSatiri})
    secenekDuzeni()->addWidget(w);
  secenekDuzeni()->addStretch(1);
  setOnaySecimi({});
  // From here on changes are accepted, and the call below stores the starting choices: per person,
  // kind 11, today's date.
  hazir_ = true;
  secenekleriAl();
}

void frmKrmMaasBordrosuSozlesmeliIcmal::secenekleriAl() {
  if (!hazir_) return;
  SozlesmeliIcmal::Secenekler& s = liste().secenekler();
  s.kurumIcmal = OPT_LISTE_TURU[0]->isChecked();
  // The three buttons share a parent and exclude each other, so neither 7 nor 10 means 11. One
  // switch toggles two buttons and runs this twice, which does no harm because everything is read
  // afresh.
  s.tur = optUcretli7->isChecked() ? 7 : optUcretli10->isChecked() ? 10 : 11;
  s.tarih = ListeKutulari::tarihMetni(*TxtTarih);
}

// Goes to Motor::liste directly because the liste() accessor is not const.
QString frmKrmMaasBordrosuSozlesmeliIcmal::denetle() const { return Motor::liste.denetle(); }

// The copy count is left unnamed: this list's Yazdir takes none.
IcraListeleri::KrmSonuc frmKrmMaasBordrosuSozlesmeliIcmal::calistir(int, mvx::liste::ListeIlerleme& ilerleme) {
  return liste().Yazdir(durum().donem, ilerleme);
}
