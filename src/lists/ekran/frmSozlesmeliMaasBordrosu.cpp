/*
 * Shows the contract-staff payroll for one kind of personnel, fixed when the form is built: the
 * kind picks the caption, the persons and which extra boxes are visible. Choices reach the list by
 * two routes. The pay kinds go through MaasSecenekKutulari, which is given the list's kaynak,
 * while the overtime box, the no-calculation box and the date are copied by secenekleriAl. The
 * constructor ends with a call to secenekleriAl, so the list is filled even if the user changes
 * nothing.
 */
#include "lists/ekran/frmSozlesmeliMaasBordrosu.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include "lists/ekran/ListeKutulari.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/MaskedDateEdit.h"

using SozlesmeliBordro::SozlesmeliMaasListesi;

namespace {

// Gives the common form this screen's own object names and switches off the F7 key for printing.
mvx::liste::ListeFormuAyarlari sozlesmeliAyarlari() {
  mvx::liste::ListeFormuAyarlari a;
  a.izgaraAdi = QStringLiteral("vaSpread1");
  a.isaretliAdi = QStringLiteral("CmdSign");
  a.isaretsizAdi = QStringLiteral("CmdUnsign");
  a.yazdirAdi = QStringLiteral("CmdPrint");
  a.f7 = false;
  a.cikisAdi = QStringLiteral("CmdExit");
  return a;
}

}  // namespace

// Motor is the first base, so the list is complete when ListeFormu receives it.
frmSozlesmeliMaasBordrosu::frmSozlesmeliMaasBordrosu(int personelTuru, const EkranHaklari& haklar, QWidget* parent)
    : Motor(durum().donem, personelTuru),
      ListeFormu(Motor::liste, SozlesmeliBordro::FormBasligi(personelTuru), sozlesmeliAyarlari(), parent) {
  const int tur = personelTuru;
  // A reference, so s.kaynak below is the list's own option object and not a copy.
  SozlesmeliBordro::Secenekler& s = liste().secenekler();

  MaasSecenekKutulari::Kutular k;
  k.kistelYazisi = QStringLiteral("Kıstel Maaş Dahil");
  k.tekCerceve = true;
  kutular = new MaasSecenekKutulari(this, durum().donem, s.kaynak, k);
  QWidget* maas = kutular->cerceveler().front();

  auto* digerleri = BordroKutulari::cerceve(this, QStringLiteral("fraDiger"), QString());
  digerleri->setFlat(true);
  // Each box is connected when it is made. Signals sent before the date box exists end at the
  // guard in secenekleriAl.
  auto kutu = [&](const QString& ad, const QString& yazi) {
    auto* c = new QCheckBox(yazi, digerleri);
    c->setObjectName(ad);
    static_cast<QVBoxLayout*>(digerleri->layout())->addWidget(c, 0, Qt::AlignLeft);
    connect(c, &QCheckBox::toggled, this, [this] { secenekleriAl(); });
    return c;
  };
  Chk_FazlaMesai = kutu(QStringLiteral("Chk_FazlaMesai"), QStringLiteral("Fazla Mesai Dahil"));
  // Made without a caption, because the wording depends on the kind and is set a few lines below.
  chkHesabiOlmayanlarCiksin = kutu(QStringLiteral("chkHesabiOlmayanlarCiksin"), QString());
  // Kind 7: the overtime and the persons on report without a calculation; kind 11: persons
  // without a calculation; kind 10: neither.
  Chk_FazlaMesai->setVisible(tur == SozlesmeliBordro::kGecici);
  chkHesabiOlmayanlarCiksin->setText(tur == SozlesmeliBordro::kGecici
                                         ? QStringLiteral("Rapordan Dolayı Hesabı Olmayanlar Çıksın")
                                         : QStringLiteral("Hesabı Olmayanlar Çıksın"));
  chkHesabiOlmayanlarCiksin->setVisible(tur != SozlesmeliBordro::k4B);

  // The frame of the employment-agency options: built, hidden while its switch is off (nothing
  // turns it on).
  FRA_ISKUR = BordroKutulari::cerceve(digerleri, QStringLiteral("FRA_ISKUR"), QString());
  const QString secenekler[2] = {QStringLiteral("İşkurlu Personeller"), QStringLiteral("Toplum Yararına Çalışan Personeller")};
  for (int i = 0; i < 2; ++i) {
    // Both buttons have FRA_ISKUR as parent, which makes them exclude each other; the first starts
    // chosen.
    Option1[i] = new QRadioButton(secenekler[i], FRA_ISKUR);
    Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    Option1[i]->setChecked(i == 0);
    static_cast<QVBoxLayout*>(FRA_ISKUR->layout())->addWidget(Option1[i], 0, Qt::AlignLeft);
  }
  digerleri->layout()->addWidget(FRA_ISKUR);
  FRA_ISKUR->setVisible(s.iskurCercevesi);

  // This call sets TxtTarih, and a non-null TxtTarih is what opens secenekleriAl. The two check
  // boxes it reads must therefore be built before this line.
  QWidget* tarihSatiri = ListeKutulari::tarihSatiri(digerleri, TxtTarih);
  digerleri->layout()->addWidget(tarihSatiri);
  static_cast<QVBoxLayout*>(digerleri->layout())->addStretch(1);
  connect(TxtTarih, &QLineEdit::textChanged, this, [this] { secenekleriAl(); });

  using S = SozlesmeliMaasListesi;
  siralamaSecenegiEkle(QStringLiteral("Option2_0"), QStringLiteral("Adı Soyadı "), S::sAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("Option2_1"), QStringLiteral("Soyadı Adı"), S::sSoyadAd);
  siralamaSecenegiEkle(QStringLiteral("Option2_2"), QStringLiteral("Vergi Numarası"), S::sKartNo);
  // The starting order is by personnel number, though this option stands fourth.
  siralamaSecenegiEkle(QStringLiteral("Option2_3"), QStringLiteral("Personel No"), S::sNoSayi)->setChecked(true);
  // Passes two columns where the options above pass one.
  siralamaSecenegiEkle(QStringLiteral("Option2_4"), QStringLiteral("Görev Yeri"), S::sNoSayi, S::sGorevYeri);
  // A header click sorts columns 1 and 2.
  liste().secim().setSiralanabilirSonSutun(S::sAdSoyad);
  BordroKutulari::secenekSirasi(*this, {maas, digerleri});
  connect(kutular, &MaasSecenekKutulari::degisti, this, [this] { secenekleriAl(); });

  setOnaySecimi(OnaySecimiAc(SozlesmeliBordro::kFormAdi, haklar));
  // Needed because today's date was put in the box before textChanged was connected, so no signal
  // has carried it to the list.
  secenekleriAl();
}

// A hidden box counts as unticked: kind 10 gives false for both, and kind 11 gives false for
// overtime and the tick itself for the other.
void frmSozlesmeliMaasBordrosu::secenekleriAl() {
  if (!TxtTarih) return;  // still being built
  SozlesmeliBordro::Secenekler& s = liste().secenekler();
  // isVisibleTo asks whether the box would show once the form does. isVisible would be false
  // during the constructor, before the form is on screen, and would lose a tick.
  s.fazlaMesai = Chk_FazlaMesai->isVisibleTo(this) && Chk_FazlaMesai->isChecked();
  s.hesabiOlmayanlar = chkHesabiOlmayanlarCiksin->isVisibleTo(this) && chkHesabiOlmayanlarCiksin->isChecked();
  s.tarih = ListeKutulari::tarihMetni(*TxtTarih);
}
