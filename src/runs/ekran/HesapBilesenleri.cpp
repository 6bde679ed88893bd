/*
 * Supplies the shared parts of calculation screens: a person list with ticks and a number range, a
 * panel for choosing pay items, a progress frame, a background runner and helpers for opening
 * other screens. In the person list, the selection, the binder and the grid view work on one
 * sheet, from which isaretliKisiler() reads the ticked persons. The runner owns the progress
 * source, and the frame polls it on a timer between baslat() and bitir(). When the job signals its
 * end, the runner first restores the form, then reports an error or calls the completion function,
 * and last carries out a postponed close.
 */
#include "runs/ekran/HesapBilesenleri.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/KurumSecimKurali.h"
#include "common/Okuyucular.h"
#include "common/ekran/FormProcedures.h"
#include "common/ekran/Komut.h"
#include "common/ekran/ListeFormu.h"
#include "personnel/KisiGezgini.h"
#include "runs/ekran/IzgaraKisiGezgini.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/ProgressPicture.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/EkranAcici.h"
#include "shell/EkranKaydi.h"
#include "platform/ui/NamedButton.h"

namespace HesapEkrani {

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;

namespace {

// The first two colours mark rows that doldur() locks; kAyrilanYazi replaces the text colour when
// the person also has ayrildi set. The kAktif pair marks the current row in boya().
const QColor kSabitZemin(255, 0, 0);
const QColor kSabitYazi(0, 0, 255);
const QColor kAyrilanYazi(0, 200, 255);
const QColor kAktifZemin(0, 200, 255);
const QColor kAktifYazi(200, 0, 0);
constexpr int kKalemGorunurSatir = 14;

QLineEdit* aralikKutusu(QWidget* sahip, const QString& ad) {
  auto* k = new QLineEdit(sahip);
  k->setObjectName(ad);
  k->setAlignment(Qt::AlignRight);
  k->setMaximumWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
  return k;
}

}  // namespace

void rakamKutusu(QLineEdit* kutu, int enCok) {
  // With enCok = 5 the pattern becomes \d{0,5}, so an empty box is accepted too. The box is the
  // validator's parent and deletes it.
  kutu->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(enCok)), kutu));
}

// ---- KisiSecimi ----

KisiSecimi::KisiSecimi(QWidget* sahip, const KisiSecimiAdlari& adlar)
    : QObject(sahip), tablo_(0, kSec), secim_(tablo_, kSec), adlar_(adlar) {
  // Row 0 holds the headings, so persons start at row 1. The sheet is created with kSec columns,
  // which makes the tick column the last one.
  tablo_.setText(0, kNo, QStringLiteral("Personel No"));
  tablo_.setText(0, kAd, QStringLiteral("Adı Soyadı"));
  tablo_.setText(0, kGorev, QStringLiteral("Görevi"));
  tablo_.setText(0, kSec, QStringLiteral("Seç"));
  tablo_.setFormat(CellRange::column(kNo), CellFormat::integer().aligned(Qt::AlignRight | Qt::AlignVCenter));
  // The tick column stays out of this lock, so it remains editable.
  tablo_.setLocked(CellRange::columns(kNo, kGorev), true);

  fraPersonel_ = new QGroupBox(QStringLiteral("Personel Seçimi"), sahip);
  fraPersonel_->setObjectName(QStringLiteral("fraPersonel"));
  auto* d = new QVBoxLayout(fraPersonel_);
  izgara_ = new GridView(fraPersonel_);
  izgara_->setObjectName(adlar.izgara);
  izgara_->setVisibleRowsHint(12);
  d->addWidget(izgara_);
  baglayici_ = new mvx::liste::ListeSecimBaglayici(izgara_, secim_);
  // Leaves the tick column out of sorting, the same limit the right-click handler below applies.
  secim_.setSiralanabilirSonSutun(kSec - 1);

  fraAralik_ = new QGroupBox(adlar.etiket, sahip);
  fraAralik_->setObjectName(adlar.cerceve);
  auto* a = new QHBoxLayout(fraAralik_);
  a->addWidget(new QLabel(QStringLiteral("Başlangıç"), fraAralik_));
  baslangic_ = aralikKutusu(fraAralik_, adlar.baslangic);
  a->addWidget(baslangic_);
  okBaslangic_ = new mvx::ui::UpDownArrows(fraAralik_);
  okBaslangic_->setObjectName(adlar.okBaslangic);
  a->addWidget(okBaslangic_);
  a->addSpacing(12);
  a->addWidget(new QLabel(QStringLiteral("Bitiş"), fraAralik_));
  bitis_ = aralikKutusu(fraAralik_, adlar.bitis);
  a->addWidget(bitis_);
  okBitis_ = new mvx::ui::UpDownArrows(fraAralik_);
  okBitis_->setObjectName(adlar.okBitis);
  a->addWidget(okBitis_);
  a->addStretch(1);
  // The locked cells this option refers to arise in doldur(), which locks the tick cell of certain
  // rows.
  baglayici_->aralikKutulari(baslangic_, bitis_, okBaslangic_, okBitis_, mvx::liste::ListeSecimi::KilitliHucre::Atla);
  if (adlar.sadeceRakam) {
    for (QLineEdit* k : {baslangic_, bitis_}) rakamKutusu(k, 5);
  }

  fraIsaret_ = new QGroupBox(sahip);
  fraIsaret_->setObjectName(QStringLiteral("fraIsaret"));
  auto* i = new QHBoxLayout(fraIsaret_);
  QPushButton* isaretli = mvx::ui::namedButton(fraIsaret_, QStringLiteral("Cmd_Isaretli"), QStringLiteral("Tümü İşaretli"));
  QPushButton* isaretsiz = mvx::ui::namedButton(fraIsaret_, QStringLiteral("Cmd_Isaretsiz"), QStringLiteral("Tümü İşaretsiz"));
  i->addWidget(isaretli);
  i->addWidget(isaretsiz);
  connect(isaretli, &QPushButton::clicked, this, &KisiSecimi::tumuIsaretli);
  connect(isaretsiz, &QPushButton::clicked, this, &KisiSecimi::tumuIsaretsiz);

  // A right click on a heading sorts every row by that column descending, then by the duty.
  connect(izgara_, &GridView::cellRightClicked, this, [this](int sutun, int satir) {
    if (satir != 0 || sutun < 1 || sutun >= kSec) return;
    tablo_.sortRows({{sutun, Qt::DescendingOrder}, {kGorev, Qt::AscendingOrder}});
  });
  connect(izgara_, &GridView::cellDoubleClicked, this, [this](int sutun, int satir) {
    // Headings and the tick column are left out, so double-clicking a tick doesn't pick a person.
    // The signal carries the row, not the person number.
    if (satir >= 1 && satir <= tablo_.maxRows() && sutun >= 1 && sutun < kSec) emit kisiSecildi(satir);
  });
  if (adlar.satirBoya) {
    connect(izgara_, &GridView::leaveCell, this, [this](int, int satir, int, int yeniSatir, bool*) {
      // Moving sideways within a row changes no colours.
      if (satir == yeniSatir) return;
      // The old row may be the heading or lie beyond the end of a list that has become shorter, so
      // both rows are checked before painting.
      if (satir >= 1 && satir <= tablo_.maxRows()) boya(satir, false);
      if (yeniSatir >= 1 && yeniSatir <= tablo_.maxRows()) boya(yeniSatir, true);
    });
  }
}

KisiSecimi::~KisiSecimi() = default;

// Looks the resting colours up by person number and not by row, because sorting and satiriTasi()
// move people around: a locked person who goes from row 3 to row 7 still gets the right colours
// back when the highlight leaves.
void KisiSecimi::boya(int satir, bool aktif) {
  const qint32 no = qint32(tablo_.text(satir, kNo).toLongLong());
  QColor zemin, yazi;
  if (aktif) {
    zemin = kAktifZemin;
    yazi = kAktifYazi;
  } else if (sabitRenkler_.contains(no)) {
    std::tie(zemin, yazi) = sabitRenkler_.value(no);
  } else {
    zemin = Qt::white;
    yazi = Qt::black;
  }
  tablo_.setBackColor(CellRange::row(satir), zemin);
  tablo_.setForeColor(CellRange::row(satir), yazi);
}

void KisiSecimi::doldur(const QList<MaasHesabi::ListeKisisi>& kisiler, bool sabitleriKilitle) {
  // Colours are kept by person number, so entries from the previous list would otherwise colour
  // the same people in the new one.
  sabitRenkler_.clear();
  {
    // The inner block ends the batch before the range limits are refreshed below.
    Sheet::UpdateBatch toplu(tablo_);
    tablo_.setMaxRows(0);
    for (const MaasHesabi::ListeKisisi& k : kisiler) {
      const int satir = secim_.satirEkle(true);
      tablo_.setInteger(satir, kNo, k.no);
      tablo_.setText(satir, kAd, k.adSoyad);
      tablo_.setText(satir, kGorev, k.gorev);
      if (sabitleriKilitle && k.sabit) {
        // Turns the tick cell into blank, locked static text, so the user can't tick this person.
        tablo_.setFormat(CellRange::cell(satir, kSec), CellFormat::staticText());
        tablo_.setText(satir, kSec, QString());
        tablo_.setLocked(CellRange::cell(satir, kSec), true);
        const std::pair<QColor, QColor> renk{kSabitZemin, k.ayrildi ? kAyrilanYazi : kSabitYazi};
        // Remembered for boya(), which has to bring these colours back after the row has been the
        // current one.
        sabitRenkler_.insert(k.no, renk);
        tablo_.setBackColor(CellRange::row(satir), renk.first);
        tablo_.setForeColor(CellRange::row(satir), renk.second);
      }
    }
  }
  baglayici_->aralikSinirlariniYenile();
  {
    // These boxes are bound to baglayici_. Blocking their signals makes this a mere display of the
    // full range, not a range the user typed. An empty list shows 1 and 0.
    const QSignalBlocker b1(baslangic_), b2(bitis_);
    baslangic_->setText(QStringLiteral("1"));
    bitis_->setText(QString::number(tablo_.maxRows()));
  }
}

QList<MaasHesabi::HesapKisisi> KisiSecimi::isaretliKisiler() const {
  QList<MaasHesabi::HesapKisisi> s;
  // Persons are rebuilt from the cell texts, in the order isaretliSatirlar() gives the rows. A
  // number cell that can't be parsed yields 0.
  for (int satir : secim_.isaretliSatirlar())
    s << MaasHesabi::HesapKisisi{qint32(tablo_.text(satir, kNo).trimmed().toLongLong()), tablo_.text(satir, kAd)};
  return s;
}

void KisiSecimi::tumuIsaretli() {
  secim_.tumunuIsaretle(true);
  // Only the start box is silenced. If the text of bitis_ changes, it still signals, and by then
  // baslangic_ already shows 1, so the boxes describe the whole list.
  const QSignalBlocker b(baslangic_);
  baslangic_->setText(QStringLiteral("1"));
  bitis_->setText(QString::number(tablo_.maxRows()));
}

void KisiSecimi::tumuIsaretsiz() {
  // This change does send its signals, so the ticks are cleared afterwards: whatever the new range
  // does to them, the list ends up without ticks.
  baslangic_->setText(QStringLiteral("0"));
  secim_.tumunuIsaretle(false);
}

std::optional<MaasHesabi::HesapKisisi> KisiSecimi::aktifKisi() const {
  const int satir = izgara_->activeRow();
  // Covers an empty list and a cursor on the heading row.
  if (satir < 1 || satir > tablo_.maxRows()) return std::nullopt;
  return MaasHesabi::HesapKisisi{qint32(tablo_.text(satir, kNo).trimmed().toLongLong()), tablo_.text(satir, kAd)};
}

// Moves the current row by yon, for example -1 for up and 1 for down. In a list of 3, row 1 with
// -1 gives 0 and row 3 with 1 gives 4; both return false and change nothing.
bool KisiSecimi::satiriTasi(int yon) {
  const int satir = izgara_->activeRow();
  const int hedef = satir + yon;
  if (satir < 1 || hedef < 1 || hedef > tablo_.maxRows()) return false;
  tablo_.swapRows(satir, hedef);
  // The cursor follows the person, so repeated calls carry the same row further. Column 0 is
  // raised to 1.
  izgara_->setActiveCell(hedef, qMax(1, izgara_->activeCol()));
  return true;
}

// ---- KalemPaneli ----

KalemPaneli::KalemPaneli(QWidget* form, QList<QWidget*> anaAlan, GridView* odak)
    : QFrame(form), odak_(odak) {
  setObjectName(QStringLiteral("FraAccount"));
  for (QWidget* w : anaAlan) anaAlan_ << w;
  Hesaplama::KalemIzgarasiTasarimi(izgara_);
  izgara_.setText(0, 1, QStringLiteral("Kazançlar"));
  izgara_.setText(0, 2, QStringLiteral("Dahil"));
  izgara_.setText(0, 3, QStringLiteral("Kesintiler"));
  izgara_.setText(0, 4, QStringLiteral("Dahil"));
  // Only the name columns are locked; columns 2 and 4 hold the ticks that decide what is included.
  izgara_.setLocked(CellRange::column(1), true);
  izgara_.setLocked(CellRange::column(3), true);
  auto* d = new QVBoxLayout(this);
  gorunum_ = new GridView(this);
  gorunum_->setObjectName(QStringLiteral("Sp_Hesaplanacaklar"));
  gorunum_->setSheet(&izgara_);
  gorunum_->setCheckToggle(2, GridView::CheckToggle::ZeroToOneElseZero);
  gorunum_->setCheckToggle(4, GridView::CheckToggle::ZeroToOneElseZero);
  gorunum_->setVisibleRowsHint(kKalemGorunurSatir);
  gorunum_->setAllColumnsInView(true);
  d->addWidget(gorunum_);
  auto* alt = new QHBoxLayout;
  alt->addStretch(1);
  cikis_ = mvx::ui::namedButton(this, QStringLiteral("Cmd_Exit"), QStringLiteral("Çı&kış"));
  alt->addWidget(cikis_);
  d->addLayout(alt);
  connect(cikis_, &QPushButton::clicked, this, &KalemPaneli::kapat);
  // A child hidden explicitly stays hidden when its form is shown, so the panel waits for ac().
  hide();
  mvx::ui::makePanel(this, QStringLiteral("Hesaba Girecek Kalemler"), false);
}

void KalemPaneli::yukle(const Donem& donem, Hesaplama::HesapTuru tur, int ay) {
  Hesaplama::KalemIzgarasiniYukle(donem, tur, ay, izgara_);
  // The load works on the whole sheet, so the locks on the name columns are set again after it.
  izgara_.setLocked(CellRange::column(1), true);
  izgara_.setLocked(CellRange::column(3), true);
}

bool KalemPaneli::kaydet(const Donem& donem, Hesaplama::HesapTuru tur, QString* hata) const {
  return Hesaplama::KalemIzgarasiniKaydet(donem, tur, izgara_, hata);
}

Hesaplama::HesabaGirecekKalemler KalemPaneli::kalemler() const { return Hesaplama::HesabaGirecekKalemleriOku(izgara_); }

// Disables the main area while the panel is open. The counterpart is in hideEvent(), not in
// kapat().
void KalemPaneli::ac(QWidget* dugme) {
  for (const auto& w : anaAlan_)
    if (w) w->setEnabled(false);
  mvx::ui::showPanel(this, dugme);
  gorunum_->setFocus();
  // Row 1, column 2 is the first tick cell of the earnings.
  gorunum_->setActiveCell(1, 2);
}

// Enabling the main area here covers each way the panel can be hidden, not just its exit button.
void KalemPaneli::hideEvent(QHideEvent* event) {
  QFrame::hideEvent(event);
  for (const auto& w : anaAlan_)
    if (w) w->setEnabled(true);
}

void KalemPaneli::kapat() {
  // Has to come before setFocus(): hiding runs hideEvent(), which enables the main area, and a
  // disabled widget can't take the focus.
  hide();
  if (odak_) {
    odak_->setFocus();
    odak_->setActiveCell(1, 1);
  }
}

// ---- IlerlemeCercevesi ----

namespace {

// One bar from the run's state: a share, or a record count when `sayi` is not negative.
void cubuguCiz(QLabel* etiket, mvx::ui::ProgressPicture* resim, const QString& metin, double oran, int sayi) {
  // Callers pass all three bars without asking which were built; one left out by the constructor
  // has a null label and is skipped.
  if (!etiket) return;
  etiket->setText(metin);
  // A count of 0 is still a count. Only a negative number selects the share, which is why the
  // resets pass a share of 0 with -1.
  if (sayi >= 0) Genel_Module_1::DrawProgress(resim, sayi, {}, true);
  else Genel_Module_1::DrawProgress(resim, oran, oran <= 0);
}

}  // namespace

IlerlemeCercevesi::IlerlemeCercevesi(bool kurumCubugu, QWidget* parent, bool secimCubugu)
    : QGroupBox(QStringLiteral(" İşlem Yapılıyor"), parent) {
  setObjectName(QStringLiteral("fraIslemEkranı"));
  auto* d = new QVBoxLayout(this);
  // Creates a label and its bar and stores them through the reference parameters in the members.
  // The design text appears only in frames with a selection bar; the others start with "...".
  auto cubuk = [&](const QString& etiketAdi, const QString& cubukAdi, const QString& tasarim, QLabel*& etiket,
                   mvx::ui::ProgressPicture*& resim) {
    etiket = new QLabel(secimCubugu ? tasarim : QStringLiteral("..."), this);
    etiket->setObjectName(etiketAdi);
    resim = new mvx::ui::ProgressPicture(this);
    resim->setObjectName(cubukAdi);
    d->addWidget(etiket);
    d->addWidget(resim);
  };
  if (kurumCubugu)
    cubuk(QStringLiteral("lblKurumIsmi"), QStringLiteral("PicKurumStatus"), QStringLiteral("Kurum Bilgisi"), kurumEtiketi_,
          kurumCubugu_);
  if (secimCubugu)
    cubuk(QStringLiteral("lblSecimIsmi"), QStringLiteral("PicSecimStatus"), QStringLiteral("Seçim Bilgisi"), secimEtiketi_,
          secimCubugu_);
  cubuk(QStringLiteral("lblPersonelIsmi"), QStringLiteral("PicPersonelStatus"), QStringLiteral("Personel Bilgisi"),
        kisiEtiketi_, kisiCubugu_);
  beklemeEtiketi_ = new QLabel(this);
  beklemeEtiketi_->setObjectName(QStringLiteral("lblBekleme"));
  beklemeEtiketi_->setWordWrap(true);
  beklemeEtiketi_->hide();
  d->addWidget(beklemeEtiketi_);
  // Ten polls a second, however often the job reports.
  saat_.setInterval(100);
  connect(&saat_, &QTimer::timeout, this, &IlerlemeCercevesi::yenile);
  hide();
}

// The source is borrowed, not owned, and must outlive the display until bitir() lets go of it.
void IlerlemeCercevesi::baslat(const mvx::arkaplan::EsZamanliIlerleme* kaynak) {
  kaynak_ = kaynak;
  cubuguCiz(kisiEtiketi_, kisiCubugu_, QString(), 0, -1);
  cubuguCiz(kurumEtiketi_, kurumCubugu_, QString(), 0, -1);
  cubuguCiz(secimEtiketi_, secimCubugu_, QString(), 0, -1);
  show();
  saat_.start();
}

void IlerlemeCercevesi::yenile() {
  if (!kaynak_) return;
  // One snapshot feeds all the bars and the waiting text, so they show the same moment even while
  // the job goes on reporting.
  const mvx::arkaplan::EsZamanliIlerleme::Durum d = kaynak_->anlik();
  cubuguCiz(kisiEtiketi_, kisiCubugu_, d.kisiMetni, d.kisiOrani, d.kisiSayisi);
  cubuguCiz(kurumEtiketi_, kurumCubugu_, d.kurumMetni, d.kurumOrani, d.kurumSayisi);
  cubuguCiz(secimEtiketi_, secimCubugu_, d.secimMetni, d.secimOrani, d.secimSayisi);
  beklemeEtiketi_->setText(d.beklemeMetni);
  beklemeEtiketi_->setVisible(!d.beklemeMetni.isEmpty());
  emit cizildi();
}

void IlerlemeCercevesi::bitir() {
  // Stopping the timer and dropping the source come first, so no later tick can draw over the
  // cleared bars.
  saat_.stop();
  kaynak_ = nullptr;
  cubuguCiz(kisiEtiketi_, kisiCubugu_, QString(), 0, -1);
  cubuguCiz(kurumEtiketi_, kurumCubugu_, QString(), 0, -1);
  cubuguCiz(secimEtiketi_, secimCubugu_, QString(), 0, -1);
  beklemeEtiketi_->clear();
  beklemeEtiketi_->hide();
  hide();
}

// ---- HesapCalistirici ----

HesapCalistirici::HesapCalistirici(QWidget* form, QPushButton* cikis, IlerlemeCercevesi* ilerleme)
    : QObject(form), form_(form), cikis_(cikis), cerceve_(ilerleme) {}

HesapCalistirici::~HesapCalistirici() {
  // The stop request goes first, otherwise the wait could last as long as the whole calculation.
  // The wait itself is needed because the source the job reports to is a member of this object.
  kaynak_.durdur();
  is_.bekle();
}

void HesapCalistirici::baslat(const QString& rutin, std::function<void()> is, std::function<void()> bitince) {
  // A second start during a run is ignored, and its bitince is never called.
  if (is_.calisiyor()) return;
  // Clears what the last run left behind, including a stop request that would otherwise affect the
  // new one.
  kaynak_.sifirla();
  kapatilacak_ = false;
  kilitli_.clear();
  for (QWidget* w : kilitlenecekler_)
    if (w && w->isEnabled()) {
      w->setEnabled(false);
      kilitli_ << w;
    }
  if (cikis_) {
    cikisYazisi_ = cikis_->text();
    cikis_->setText(QStringLiteral("Durdur"));
  }
  if (cerceve_) cerceve_->baslat(&kaynak_);
  // The handler must disconnect itself, but its handle exists only once connect() has returned;
  // the shared pointer lets the lambda read it later. Without the disconnect, handlers of earlier
  // runs would fire again at the end of each new one.
  auto baglanti = std::make_shared<QMetaObject::Connection>();
  *baglanti = connect(&is_, &mvx::arkaplan::ArkaPlanIsi::bitti, this, [this, rutin, bitince, baglanti] {
    QObject::disconnect(*baglanti);
    if (cerceve_) {
      // Draws what arrived since the last tick before bitir() clears the bars.
      cerceve_->yenile();
      cerceve_->bitir();
    }
    if (cikis_) cikis_->setText(cikisYazisi_);
    for (const auto& w : kilitli_)
      if (w) w->setEnabled(true);
    kilitli_.clear();
    Komut::Calistir(form_ ? form_->objectName() + u':' + rutin : rutin, [&] {
      // Raises an error from the job here, inside Komut::Calistir, so bitince runs only after a
      // job without one. The controls are already restored by then.
      is_.hataVarsaAt();
      if (bitince) bitince();
    }, Komut::HataDavranisi::DevamEdilebilir, form_);
    // Last step, for a close that kapanabilir() refused during the run. The flag is cleared first
    // so that it counts once.
    if (kapatilacak_ && form_) {
      kapatilacak_ = false;
      form_->close();
    }
  });
  // Started only after the connection is made, so even a very short job can't finish unnoticed.
  is_.baslat(std::move(is));
}

// Only asks the job to stop and returns at once; the form is restored when the job signals its
// end. False means nothing was running.
bool HesapCalistirici::durdur() {
  if (!is_.calisiyor()) return false;
  kaynak_.durdur();
  return true;
}

// Answers whether the form may close now. During a run it says no, requests a stop and notes the
// wish, and the end handler then closes the form.
bool HesapCalistirici::kapanabilir() {
  if (!is_.calisiyor()) return true;
  kaynak_.durdur();
  kapatilacak_ = true;
  return false;
}

// ---- EkranAcici ----

void EkranAcici::ac(const QString& formAdi, const QVariantMap& ozellikler, bool modal) const {
  // The opened screen may change this shared name, so it is put back after the call.
  const QString onceki = durum().AcilanFormAdi;
  // Works on a copy, so the name of the opener goes along with the rights while haklar_ stays
  // unchanged.
  EkranHaklari h = haklar_;
  h.acilanFormAdi = acan_;
  Komut::Calistir(acan_ + u':' + formAdi, [&] { Kabuk::EkranAc(formAdi, ozellikler, h, modal, sahip_); },
                  Komut::HataDavranisi::Uyari, sahip_);
  durum().AcilanFormAdi = onceki;
}

void EkranAcici::dugmeyiBagla(QAbstractButton* dugme, const QString& formAdi, const QVariantMap& ozellikler,
                              bool modal) const {
  // A button whose form isn't registered stays disabled instead of failing on a click.
  dugme->setEnabled(Ekranlar::Kayitli(formAdi));
  // The click handler keeps its own copy, so this object may be gone by the time the button is
  // pressed.
  EkranAcici kopya = *this;
  QObject::connect(dugme, &QAbstractButton::clicked, dugme,
                   [kopya, formAdi, ozellikler, modal] { kopya.ac(formAdi, ozellikler, modal); });
}

QVariantMap SonucOzellikleri(const SonucIstegi& i, KisiSecimi* kisiler) {
  // Person number and month each go in under two names.
  QVariantMap o{{QStringLiteral("PerNo"), i.kisiNo},
                {QStringLiteral("Personel_No"), i.kisiNo},
                {QStringLiteral("PerAdiSoyadi"), i.adSoyad},
                {QStringLiteral("FORM_ADI"), i.acanForm},
                {QStringLiteral("SonucAyi"), i.ay},
                {QStringLiteral("Ay"), i.ay},
                {QStringLiteral("Ayrinti_Ay_Gun"), i.ayGun},
                {QStringLiteral("Ayrinti_Fark_Gun"), i.farkGun},
                {QStringLiteral("AgiGvKontroluYapma"), i.agiGvKontroluYapma},
                {QStringLiteral("HesapTuru"), Hesaplama::HesapTuruKodu(i.tur)}};
  if (kisiler) {
    // Reuses the navigator from an earlier call, so opening results repeatedly doesn't pile up new
    // ones under kisiler.
    auto* gezgin = kisiler->findChild<Personel::KisiGezgini*>();
    if (!gezgin) gezgin = new IzgaraKisiGezgini(kisiler->izgara(), kisiler, KisiSecimi::kNo, KisiSecimi::kAd);
    // Stored as a plain QObject pointer, so whoever reads the property has to cast it back.
    o.insert(Personel::kKisiGezginiOzelligi, QVariant::fromValue<QObject*>(gezgin));
    o.insert(QStringLiteral("Spread_Adi"), kisiler->izgara()->objectName());
  }
  return o;
}

void KurumlariDoldur(const mvx::db::Database& sabitDb, Sheet& kurumlar) {
  kurumlar.setMaxCols(3);
  kurumlar.setText(0, 1, QStringLiteral("Kurum No"));
  kurumlar.setText(0, 2, QStringLiteral("Kurum Adı"));
  kurumlar.setText(0, 3, QStringLiteral("Seç"));
  kurumlar.setFormat(CellRange::column(1), CellFormat::integer().aligned(Qt::AlignRight | Qt::AlignVCenter));
  kurumlar.setFormat(CellRange::column(3), CellFormat::check());
  kurumlar.setLocked(CellRange::columns(1, 2), true);
  // Needed only for loading: the rows it adds live in kurumlar and remain after it goes out of
  // scope.
  mvx::liste::ListeSecimi secim(kurumlar, 3);
  mvx::liste::KurumlariYukle(sabitDb, secim);
}

void RaporGoster(const QString& metin, QWidget* sahip) {
  // An empty report means there is nothing to tell, so no message box appears.
  if (metin.isEmpty()) return;
  mvx::ui::MessageRequest r;
  r.text = metin;
  r.title = QStringLiteral("Bilgi");
  r.icon = mvx::ui::Icon::Information;
  mvx::ui::showMessage(r, sahip);
}

}  // namespace HesapEkrani
