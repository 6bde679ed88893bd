/*
 * Builds a dialog around one sheet of persons and carries a company choice from a combo box into
 * that sheet and from there to storage. The constructor wires the controls, then fills the company
 * lists and loads the persons; a filter click loads them again. CMD_AKTAR_Click changes cells
 * only, and CmdSave_Click later reads the ticked rows back out of the sheet and hands them to
 * BesKisileri::Kaydet. The changed flag in davranis_ ties the steps together: ticks and
 * assignments set it, a load or a successful save clears it, and a filter click consults it before
 * rows are dropped.
 */
#include "deductions/ekran/FRM_TopluBesGirisi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/CakismaSorusu.h"
#include "common/ekran/Formlar.h"
#include "common/ekran/Komut.h"
#include "common/ekran/ListeFormu.h"
#include "deductions/BesSirketleri.h"
#include "payrolls/BordroOrtak.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "shell/AyDegisimi.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::ui::Answer;
using mvx::ui::Buttons;
using mvx::ui::Icon;

namespace {
// Serves both as the dialog's object name and as the prefix of the routine names given to
// Komut::Calistir.
const QString kRutin = QStringLiteral("FRM_TopluBesGirisi");
}  // namespace

// secim_ is built over personel_, and members are initialised in declaration order, so personel_
// must stay declared before secim_ in the class.
FRM_TopluBesGirisi::FRM_TopluBesGirisi(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar), secim_(personel_, sSec) {
  setObjectName(kRutin);
  Kabuk::AyaBagli(this);  // the persons of the working month
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("TOPLU BİREYSEL EMEKLİLİK İŞLEME")));

  auto* filtreler = new QGroupBox(QStringLiteral("Personel Seçimi"), this);
  filtreler->setObjectName(QStringLiteral("fraFiltre"));
  auto* filtreDuzeni = new QVBoxLayout(filtreler);
  auto kutu = [&](const QString& ad, const QString& yazi) {
    auto* k = new QCheckBox(yazi, filtreler);
    k->setObjectName(ad);
    filtreDuzeni->addWidget(k);
    // clicked fires for the user's action but not for setChecked, so filtreDegisti can put a box
    // back without starting another reload.
    connect(k, &QCheckBox::clicked, this, [this, k] { filtreDegisti(k); });
    return k;
  };
  CHK_ISTEN_AYRILANLAR_GOZUKMESIN_ =
      kutu(QStringLiteral("CHK_ISTEN_AYRILANLAR_GOZUKMESIN"), QStringLiteral("İşten Ayrılan Personeller Gözükmesin"));
  CHK_BESI_OLMAYANLAR_ = kutu(QStringLiteral("CHK_BESI_OLMAYANLAR"), QStringLiteral("Sadece BESİ Olmayanlar Çıksın"));
  CHK_45_YASINDAN_KUCUKLER_ =
      kutu(QStringLiteral("CHK_45_YASINDAN_KUCUKLER"), QStringLiteral("Sadece 45 Yaşından Küçük Personeller Çıksın"));

  auto* sirket = new QGroupBox(QStringLiteral(" BES ŞİRKETİ"), this);
  sirket->setObjectName(QStringLiteral("fraBesSirketi"));
  auto* sirketDuzeni = new QVBoxLayout(sirket);
  CMB_BES_ = new QComboBox(sirket);
  CMB_BES_->setObjectName(QStringLiteral("CMB_BES"));
  CMB_BES_KODU_ = new QComboBox(sirket);
  CMB_BES_KODU_->setObjectName(QStringLiteral("CMB_BES_KODU"));
  // The hidden box carries the codes; its items run parallel to the names in CMB_BES_.
  CMB_BES_KODU_->hide();
  auto* CMD_AKTAR = new QPushButton(QStringLiteral("İşaretli Personellere Aktar"), sirket);
  CMD_AKTAR->setObjectName(QStringLiteral("CMD_AKTAR"));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
  // this one.
  CMD_AKTAR->setAutoDefault(false);
  sirketDuzeni->addWidget(CMB_BES_);
  sirketDuzeni->addWidget(CMD_AKTAR, 0, Qt::AlignLeft);
  sirketDuzeni->addStretch(1);
  // The visible box drives the hidden one by index, so picking the name at index 3 also selects
  // the code at index 3. This holds only while both lists have the same order and length.
  connect(CMB_BES_, &QComboBox::currentIndexChanged, CMB_BES_KODU_, &QComboBox::setCurrentIndex);

  // Select all and none: two pictures in one place, the other one coming to the front.
  auto resim = [&](const QString& ad, const QString& ikon, const QString& ipucu) {
    auto* r = new QToolButton(this);
    r->setObjectName(ad);
    r->setIcon(QIcon::fromTheme(ikon));
    r->setToolTip(ipucu);
    r->setAutoRaise(true);
    return r;
  };
  picSelect_ = resim(QStringLiteral("picSelect"), QStringLiteral("edit-select-all"), QStringLiteral("Tümünü İşaretle"));
  picDeselect_ = resim(QStringLiteral("picDeselect"), QStringLiteral("edit-clear"), QStringLiteral("İşaretleri Kaldır"));
  // Rows are loaded unticked, so the form starts by offering only the select-all picture.
  picDeselect_->hide();
  connect(picSelect_, &QToolButton::clicked, this, [this] { isaretle(true); });
  connect(picDeselect_, &QToolButton::clicked, this, [this] { isaretle(false); });

  Sp_Personel_ = new mvx::grid::GridView(this);
  Sp_Personel_->setObjectName(QStringLiteral("Sp_Personel"));
  Sp_Personel_->setVisibleRowsHint(18);
  // The headings follow the order of Sutunlar, from sSec = 1 to sKodu = 8; a new column has to be
  // added in both places.
  Bordrolar::SecimTablosuHazirla(personel_,
                                 {QStringLiteral(" "), QStringLiteral("Per No"), QStringLiteral("TC Kimlik No"),
                                  QStringLiteral("Adı Soyadı"), QStringLiteral("Doğum Tarihi"), QStringLiteral("Yaşı"),
                                  QStringLiteral("Şirket Adı"), QStringLiteral("Kodu")},
                                 sSec, {sNo, sYas, sKodu});
  personel_.setFormat(CellRange::column(sDogumTarihi), CellFormat::date());
  secim_.setSiralanabilirSonSutun(sKodu);
  auto* baglayici = new mvx::liste::ListeSecimBaglayici(Sp_Personel_, secim_);
  // davranis_ is assigned further down and read only when the signal arrives, so no tick may
  // change before that assignment.
  connect(baglayici, &mvx::liste::ListeSecimBaglayici::isaretDegisti, this, [this] { davranis_->markChanged(); });

  auto* CmdSave = new QPushButton(QStringLiteral("Ka&yıt"), this);
  CmdSave->setObjectName(QStringLiteral("CmdSave"));
  auto* CmdExit = new QPushButton(QStringLiteral("Çı&kış"), this);
  CmdExit->setObjectName(QStringLiteral("CmdExit"));
  for (QPushButton* b : {CmdSave, CmdExit}) b->setAutoDefault(false);

  auto* ust = new QHBoxLayout;
  ust->addWidget(filtreler);
  ust->addWidget(sirket, 1);
  auto* secimSatiri = new QHBoxLayout;
  secimSatiri->addWidget(picSelect_);
  secimSatiri->addWidget(picDeselect_);
  secimSatiri->addStretch(1);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  dugmeler->addWidget(CmdSave);
  dugmeler->addWidget(CmdExit);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust);
  ana->addLayout(secimSatiri);
  ana->addWidget(Sp_Personel_, 1);
  ana->addLayout(dugmeler);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setSaveQuestionNeedsWriteRight(true);
  // The handler passes on CmdSave_Click's result, so a refused or failed save reaches davranis_ as
  // false.
  davranis_->setSaveHandler([this] { return CmdSave_Click(); });
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), CmdExit);
  connect(CMD_AKTAR, &QPushButton::clicked, this, [this] { CMD_AKTAR_Click(); });
  connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
  connect(CmdExit, &QPushButton::clicked, this, &QWidget::close);

  // The first load has to come after davranis_ is created, because PersonelleriYukle clears its
  // changed flag.
  Komut::Calistir(kRutin + QStringLiteral(":FRM_TopluBilgiGirisi"), [this] {
    BesSirketleriniDoldur();
    PersonelleriYukle();
  }, Komut::HataDavranisi::Uyari, this);
  resize(860, 600);
  genelmodule::CenterForm(this);
}

// Adds to both boxes in pairs to keep their indexes equal. Index 0 is an empty item in each, so
// the first company from AdSirasiyla sits at index 1 and the second at index 2.
void FRM_TopluBesGirisi::BesSirketleriniDoldur() {
  CMB_BES_->clear();
  CMB_BES_KODU_->clear();
  CMB_BES_->addItem(QString());
  CMB_BES_KODU_->addItem(QString());
  for (const BesSirketleri::Sirket& s : BesSirketleri::AdSirasiyla(durum().SabitDb)) {
    CMB_BES_->addItem(s.adi);
    CMB_BES_KODU_->addItem(QString::number(s.kodu));
  }
  CMB_BES_->setCurrentIndex(0);
  CMB_BES_KODU_->setCurrentIndex(0);
}

void FRM_TopluBesGirisi::PersonelleriYukle() {
  mvx::ui::BusyCursor kum;
  BesKisileri::Filtre f;
  f.ayrilanlarGizli = CHK_ISTEN_AYRILANLAR_GOZUKMESIN_->isChecked();
  f.sadece45Alti = CHK_45_YASINDAN_KUCUKLER_->isChecked();
  f.bes = CHK_BESI_OLMAYANLAR_->isChecked() ? BesKisileri::BesDurumu::Olmayanlar : BesKisileri::BesDurumu::Hepsi;
  const QList<BesKisileri::Kisi> kisiler = BesKisileri::Kisiler(durum().donem, f, kRutin + QStringLiteral(":PersonelYukle"));
  mvx::grid::Sheet::UpdateBatch toplu(personel_);
  // Drops the old rows together with their ticks and any assignment not yet saved; callers must
  // have settled those first.
  personel_.setMaxRows(0);
  for (const BesKisileri::Kisi& k : kisiler) {
    const int r = secim_.satirEkle(false);
    personel_.setText(r, sNo, QString::number(k.siraNo));
    personel_.setText(r, sTcKimlikNo, k.tcKimlikNo);
    personel_.setText(r, sAdSoyad, k.adSoyad());
    // An invalid birth date leaves the cell empty.
    personel_.setText(r, sDogumTarihi,
                      k.dogumTarihi.isValid() ? k.dogumTarihi.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    personel_.setText(r, sYas, QString::number(k.yas));
    personel_.setText(r, sSirketAdi, k.sirketAdi);
    // A code of zero or below is shown as "0", so the cell always holds a number after a load.
    personel_.setText(r, sKodu, k.sirketKodu > 0 ? QString::number(k.sirketKodu) : QStringLiteral("0"));
  }
  // The sheet now matches what was just read, so there is nothing to ask about.
  davranis_->setChanged(false);
}

// The box has already flipped when this runs. If confirmLeave returns false, the box is flipped
// back so that it again agrees with the rows still on screen, and nothing is reloaded.
void FRM_TopluBesGirisi::filtreDegisti(QCheckBox* kutu) {
  // Reloading drops assignments not saved yet: asked first.
  if (!davranis_->confirmLeave()) {
    QSignalBlocker sessiz(kutu);
    kutu->setChecked(!kutu->isChecked());
    return;
  }
  Komut::Calistir(kRutin + QStringLiteral(":PersonelYukle"), [this] { PersonelleriYukle(); }, Komut::HataDavranisi::Uyari,
                  this);
}

// Swaps the two pictures so that the one shown offers the opposite action: after ticking all, only
// the clearing one is visible.
void FRM_TopluBesGirisi::isaretle(bool isaretli) {
  secim_.tumunuIsaretle(isaretli);
  picSelect_->setVisible(!isaretli);
  picDeselect_->setVisible(isaretli);
}

void FRM_TopluBesGirisi::CMD_AKTAR_Click() {
  // Covers both -1, no selection, and 0, the empty item; either one blanks the name and code of
  // the ticked rows.
  const bool bos = CMB_BES_->currentIndex() <= 0;
  const QString ad = bos ? QString() : CMB_BES_->currentText();
  const QString kodu = bos ? QString() : CMB_BES_KODU_->currentText();
  bool degisti = false;
  for (int r : secim_.isaretliSatirlar()) {
    personel_.setText(r, sSirketAdi, ad);
    personel_.setText(r, sKodu, kodu);
    degisti = true;
  }
  // With no row ticked nothing was altered, so the flag is left as it was.
  if (degisti) davranis_->markChanged();
}

bool FRM_TopluBesGirisi::CmdSave_Click() {
  if (!haklar_.yazma) {
    mvx::ui::showMessage({mvx::ui::kWriteRefusalText, Module_Ortak::ProgramAdi(), Icon::Warning, Buttons::Ok,
                          Answer::Ok},
                         this);
    return false;
  }
  QList<BesKisileri::Atama> atamalar;
  // The ticks at the moment of saving decide what is sent, not which rows were altered: a row
  // ticked but never assigned goes along with the code it was loaded with. Number and code are
  // parsed back from the cell text.
  for (int r : secim_.isaretliSatirlar())
    atamalar.append({qint32(MGenel::NullToCurrency(personel_.text(r, sNo)).wholePart()),
                     int(MGenel::NullToCurrency(personel_.text(r, sKodu)).wholePart()), personel_.text(r, sTcKimlikNo),
                     personel_.text(r, sAdSoyad)});
  BesKisileri::KayitSonucu sonuc;
  {
    mvx::ui::BusyCursor kum;
    // A failure returns before the flag is cleared, so the assignments stay in the sheet and still
    // count as unsaved.
    if (!Komut::Calistir(kRutin + QStringLiteral(":CmdSave_Click"),
                         [&] { sonuc = BesKisileri::Kaydet(durum().donem, atamalar); }, Komut::HataDavranisi::Uyari,
                         this))
      return false;
  }
  davranis_->setChanged(false);
  // The count shown is the one Kaydet returned, not the number of ticked rows.
  Cakisma::KayitNotuGoster(this, windowTitle(),
                           QStringLiteral("%1 personelin BES şirketi kaydedildi.").arg(sonuc.yazilan),
                           sonuc.yazilamayanlar);
  return true;
}
