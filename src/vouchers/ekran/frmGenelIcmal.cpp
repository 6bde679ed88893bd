/*
 * Sets up the option panel of a personnel list form and keeps the list's options equal to its
 * controls. The constructor builds the controls while yukleniyor_ holds the handlers back, then
 * clears the flag and copies the options once. From then on each option box and the month list
 * copy the whole set through secenekleriAl(), while a new personnel type also reloads the
 * personnel.
 */
#include "vouchers/ekran/frmGenelIcmal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/Komut.h"
#include "engine/SecimListeleri.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/grid/view/GridView.h"
#include "vouchers/ekran/EkranOrtak.h"

using GenelIcmal::GenelIcmalListesi;

// The Motor base must be constructed before ListeFormu, which receives its list; the order follows
// the base list in the class declaration, not this line.
frmGenelIcmal::frmGenelIcmal(const EkranHaklari& haklar, QWidget* parent)
    : Motor(durum().donem), ListeFormu(Motor::liste, QStringLiteral("GENEL İCMAL BORDROSU"), parent) {
  personelTablosu()->setObjectName(QStringLiteral("vspPersonel"));
  QGroupBox* tur = EkranOrtak::Cerceve(this, QStringLiteral("fraPersonelTuru"), QString());
  auto* lt = new QVBoxLayout(tur);
  cmb_PersonelTuru = new QComboBox(tur);
  cmb_PersonelTuru->setObjectName(QStringLiteral("cmb_PersonelTuru"));
  cmb_PersonelTuru->addItems(GenelIcmal::PersonelTurleri());
  auto* etiket = new QLabel(QStringLiteral(" Personel Türü"), tur);
  etiket->setBuddy(cmb_PersonelTuru);
  lt->addWidget(etiket);
  lt->addWidget(cmb_PersonelTuru);
  lt->addStretch();

  QGroupBox* maas = EkranOrtak::Cerceve(this, QStringLiteral("fraMaasSecenekleri"), QStringLiteral("Maaş Seçenekleri"));
  auto* lm = new QVBoxLayout(maas);
  Chk_Maas = EkranOrtak::Kutu(maas, QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş Dahil"), true);
  Chk_Kistel = EkranOrtak::Kutu(maas, QStringLiteral("Chk_Kıstel"), QStringLiteral("Kıstel Dahil"));
  chk_Terfi = EkranOrtak::Kutu(maas, QStringLiteral("chk_Terfi"), QStringLiteral("Terfi Dahil"));
  Chk_FazlaMesai = EkranOrtak::Kutu(maas, QStringLiteral("Chk_FazlaMesai"), QStringLiteral("Fazla Mesai Dahil"));
  for (QCheckBox* k : {Chk_Maas, Chk_Kistel, chk_Terfi, Chk_FazlaMesai}) {
    lm->addWidget(k, 0, Qt::AlignLeft);
    connect(k, &QCheckBox::toggled, this, [this] { secenekleriAl(); });
  }
  lm->addStretch();
  // Starts hidden and appears only for the personnel types that FazlaMesaiGosterilir accepts.
  Chk_FazlaMesai->hide();

  QGroupBox* fark = EkranOrtak::Cerceve(this, QStringLiteral("sFrame5"), QStringLiteral("Fark Seçenekleri"));
  auto* lf = new QVBoxLayout(fark);
  chk_Fark = EkranOrtak::Kutu(fark, QStringLiteral("chk_Fark"), QStringLiteral("Fark Dahil"));
  connect(chk_Fark, &QCheckBox::toggled, this, [this] { secenekleriAl(); });
  Cmb_Fark = BordroKutulari::cokluSecimListesi(QStringLiteral("Cmb_Fark"), fark);
  Cmb_Fark->setMaximumHeight(Cmb_Fark->fontMetrics().height() * 6);
  lf->addWidget(chk_Fark, 0, Qt::AlignLeft);
  lf->addWidget(Cmb_Fark);
  connect(Cmb_Fark, &QListWidget::itemSelectionChanged, this, [this] { secenekleriAl(); });

  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), GenelIcmal::sNo)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("Vergi Numarası"), GenelIcmal::sVergiNo);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), GenelIcmal::sAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), GenelIcmal::sSoyadAd);
  BordroKutulari::secenekSirasi(*this, {tur, maas, fark});
  setOnaySecimi(OnaySecimiAc(GenelIcmal::kListeAdi, haklar));

  // Qt emits activated only for a choice made by the user, so setting the index from code would
  // not reload the personnel.
  connect(cmb_PersonelTuru, &QComboBox::activated, this, [this](int i) {
    if (yukleniyor_) return;
    const bool goster = GenelIcmal::FazlaMesaiGosterilir(i);
    Chk_FazlaMesai->setVisible(goster);
    // Unticked when hidden, so that an option the user can no longer see does not stay in force
    // for the new type.
    if (!goster) Chk_FazlaMesai->setChecked(false);
    PersonelYukle();
  });
  Komut::Calistir(QStringLiteral("frmGenelIcmal:Form_Load"), [this] {
    BordroKutulari::listeyiDoldur(*Cmb_Fark, genelmodule::FarkAylari(liste().donem()));
  }, Komut::HataDavranisi::Uyari, this);
  BordroKutulari::genisligiAyarla(*Cmb_Fark);
  // From here on the handlers work. The call that follows is needed because the signals sent
  // during construction were ignored.
  yukleniyor_ = false;
  secenekleriAl();
}

void frmGenelIcmal::PersonelYukle() {
  // The personnel type has no copying handler of its own, so without this call the list would load
  // for the type chosen before.
  secenekleriAl();
  Komut::Calistir(QStringLiteral("frmGenelIcmal:PersonelYukle"), [this] { liste().personelYukle(); },
                  Komut::HataDavranisi::Uyari, this);
}

void frmGenelIcmal::secenekleriAl() {
  // Keeps a signal sent during construction from reading controls that are not made yet.
  if (yukleniyor_) return;
  // A reference into the list's own options, so the assignments take effect there directly.
  GenelIcmal::Secenekler& s = liste().secenekler();
  s.tur = cmb_PersonelTuru->currentIndex();
  s.maas = Chk_Maas->isChecked();
  s.kistel = Chk_Kistel->isChecked();
  s.terfi = chk_Terfi->isChecked();
  s.fazlaMesai = Chk_FazlaMesai->isChecked();
  s.fark = chk_Fark->isChecked();
  // The chosen months are stored even while chk_Fark is unticked; whether differences count is
  // told by s.fark alone.
  s.farkNolari = Bordrolar::FarkNolari(BordroKutulari::seciliOgeler(*Cmb_Fark));
}
