/*
 * Builds the option panel of the general payroll and passes what the boxes show to the list behind
 * the form. The constructor places the frames, fills the difference periods, presets the kinds
 * from the opener's name, connects the signals and then reads the options once. Later a change of
 * a box, the paper choice or the selection goes through secenekleriOku, which builds a complete
 * record with secenekler and puts it in place of the list's own.
 */
#include "payrolls/ekran/frmGenelMaasBordrosu.h"

#include "payrolls/ekran/BordroKutulari.h"
#include "common/durum/Durum.h"
#include "engine/ekran/MotorListeKutulari.h"
#include "platform/grid/view/GridView.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace MaasBordrosu;

namespace {

// `duzen` must be a box layout, as the cast does not check it; the frames made by
// BordroKutulari::cerceve have one.
QCheckBox* kutu(QWidget* sahip, QLayout* duzen, const QString& ad, const QString& yazi) {
  auto* k = new QCheckBox(yazi, sahip);
  k->setObjectName(ad);
  // As wide as its text: a click beside it is no click on it.
  static_cast<QBoxLayout*>(duzen)->addWidget(k, 0, Qt::AlignLeft);
  return k;
}

}  // namespace

// Bases are built in the order they are declared, so liste_ exists before ListeFormu takes it;
// swapping the two bases would hand over a list not yet built.
frmGenelMaasBordrosu::frmGenelMaasBordrosu(const QString& acan, QWidget* parent)
    : BordroListesiSahibi(durum().donem), ListeFormu(liste_, kBaslik, parent) {
  personelTablosu()->setObjectName(QStringLiteral("vaSpread1"));

  // "Liste Bilgileri": the kinds on the left, order and paper on the right.
  QGroupBox* bilgiler = secenekCercevesi();
  auto* yanYana = new QHBoxLayout;
  static_cast<QVBoxLayout*>(bilgiler->layout())->insertLayout(0, yanYana);

  QGroupBox* maas = BordroKutulari::cerceve(bilgiler, QStringLiteral("fraMaasSecenekleri"), QStringLiteral("Maaş Seçenekleri"));
  Chk_Maas_ = kutu(maas, maas->layout(), QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş Dahil"));
  Chk_Kistel_ = kutu(maas, maas->layout(), QStringLiteral("Chk_Kıstel"), QStringLiteral("Kıstel Maaş Dahil"));
  auto* altlar = new QHBoxLayout;
  static_cast<QVBoxLayout*>(maas->layout())->addLayout(altlar);
  QGroupBox* fark = BordroKutulari::cerceve(maas, QStringLiteral("fraFarkSecenekleri"), QStringLiteral("Fark Seçenekleri"));
  chk_Fark_ = kutu(fark, fark->layout(), QStringLiteral("chk_Fark"), QStringLiteral("Fark Dahil"));
  Cmb_Fark_ = new QListWidget(fark);
  Cmb_Fark_->setObjectName(QStringLiteral("Cmb_Fark"));
  Cmb_Fark_->setSelectionMode(QAbstractItemView::MultiSelection);
  fark->layout()->addWidget(Cmb_Fark_);
  chk_FarkTopla_ =
      kutu(fark, fark->layout(), QStringLiteral("chk_FarkTopla"), QStringLiteral("Farkları Tek Satırda Topla"));
  altlar->addWidget(fark, 1);
  QGroupBox* terfi = BordroKutulari::cerceve(maas, QStringLiteral("fraTerfiSecenekleri"), QStringLiteral("Terfi Seçenekleri"));
  Chk_Terfi_ = kutu(terfi, terfi->layout(), QStringLiteral("Chk_Terfi"), QStringLiteral("Terfi Dahil"));
  chk_TerfiTopla_ =
      kutu(terfi, terfi->layout(), QStringLiteral("chk_TerfiTopla"), QStringLiteral("Terfileri Tek Satırda Topla"));
  static_cast<QVBoxLayout*>(terfi->layout())->addStretch(1);
  altlar->addWidget(terfi);
  chk_HepsiniTopla_ = kutu(maas, maas->layout(), QStringLiteral("chk_HepsiniTopla"),
                           QStringLiteral("Seçilen Maaş Türlerinin Hepsini Toplayarak Tek Satırda Çıkar"));
  Check1_ = kutu(maas, maas->layout(), QStringLiteral("Check1"),
                 QStringLiteral("Tazminat Bilgilerini Ek Tazminat Sütununda Topla"));
  yanYana->addWidget(maas, 1);

  auto* sag = new QVBoxLayout;
  // The form's own order frame moves to the right-hand column. It leaves its old layout first, so
  // that one layout alone places it.
  if (auto* siralama = bilgiler->findChild<QGroupBox*>(QStringLiteral("fraSiralama"))) {
    bilgiler->layout()->removeWidget(siralama);
    sag->addWidget(siralama);
  }
  QRadioButton* personelNo = siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), pNo);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), pAdiSoyadi);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("T.C. Kimlik No"), pKimlikNo);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), pSoyadAd);
  siralamaSecenegiEkle(QStringLiteral("Op6"), QStringLiteral("Saymanlık No"), pSaymanlikNo);
  // "Görev Yeri": by place of duty, within one place by the tick.
  siralamaSecenegiEkle(QStringLiteral("Op5"), QStringLiteral("Görev Yeri"), pSec, pGorevYeri);
  personelNo->setChecked(true);
  // Qt makes radio buttons exclusive within one parent, so with this frame paper and order are
  // chosen independently.
  QGroupBox* tip = BordroKutulari::cerceve(bilgiler, QStringLiteral("fraListeTipi"), QStringLiteral("Liste Tipi"));
  optA4_ = new QRadioButton(QStringLiteral("A4'e Çıksın"), tip);
  optA4_->setObjectName(QStringLiteral("optA4"));
  optA3_ = new QRadioButton(QStringLiteral("A3'e Çıksın"), tip);
  optA3_->setObjectName(QStringLiteral("optA3"));
  tip->layout()->addWidget(optA4_);
  tip->layout()->addWidget(optA3_);
  sag->addWidget(tip);
  sag->addStretch(1);
  yanYana->addLayout(sag);

  // The month's difference periods, every one chosen.
  genelmodule::FarkAylariniDoldur(*Cmb_Fark_, durum().donem);
  Cmb_Fark_->setMaximumHeight(Cmb_Fark_->fontMetrics().height() * 5);

  // Preset by the screen that opens it.
  const BordroSecenekleri s = GenelMaasBordrosu::AcilisSecenekleri(acan);
  // The presets come before the connections below, so they do not each trigger a read. The three
  // merge boxes and Check1_ are not preset and start unticked.
  Chk_Maas_->setChecked(s.maas);
  Chk_Kistel_->setChecked(s.kistel);
  chk_Fark_->setChecked(s.fark);
  Chk_Terfi_->setChecked(s.terfi);
  optA4_->setChecked(true);

  for (QCheckBox* k : {Chk_Maas_, Chk_Kistel_, chk_Fark_, chk_FarkTopla_, Chk_Terfi_, chk_TerfiTopla_,
                       chk_HepsiniTopla_, Check1_})
    connect(k, &QCheckBox::toggled, this, [this] { secenekleriOku(); });
  // Watching one of the two is enough: going from A4 to A3 turns optA3_ on, going back turns it
  // off, and either raises toggled once.
  connect(optA3_, &QRadioButton::toggled, this, [this] { secenekleriOku(); });
  connect(Cmb_Fark_, &QListWidget::itemSelectionChanged, this, [this] { secenekleriOku(); });
  // Brings the presets into the list; without it the list would keep its earlier options until the
  // first change.
  secenekleriOku();
}

BordroSecenekleri frmGenelMaasBordrosu::secenekler() const {
  BordroSecenekleri s;
  s.maas = Chk_Maas_->isChecked();
  s.kistel = Chk_Kistel_->isChecked();
  s.fark = chk_Fark_->isChecked();
  // The periods are gathered whether or not chk_Fark_ is ticked; `fark` carries that choice
  // separately. With nothing selected the loop adds no number.
  for (int i = 0; i < Cmb_Fark_->count(); ++i)
    if (Cmb_Fark_->item(i)->isSelected()) s.farkNolari << FarkNo(Cmb_Fark_->item(i)->text());
  s.farkTopla = chk_FarkTopla_->isChecked();
  s.terfi = Chk_Terfi_->isChecked();
  s.terfiTopla = chk_TerfiTopla_->isChecked();
  s.hepsiniTopla = chk_HepsiniTopla_->isChecked();
  s.tazminatEkOdemede = Check1_->isChecked();
  s.a3 = optA3_->isChecked();
  return s;
}

// The whole record is replaced, so a field secenekler() does not set returns to its default at
// each change. A new option must be filled in there.
void frmGenelMaasBordrosu::secenekleriOku() { liste_.secenekler() = secenekler(); }
