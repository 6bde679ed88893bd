/*
 * Lets the user tick persons of one institution and move them into another institution's payroll
 * database. The institution grid holds the source as its single ticked row, and choosing another
 * row rebuilds kaynak_ and the person list over a separate named connection. The first
 * "Personelleri Aktar" button only checks the choice and shows the frame "UYARI". The button in
 * that frame gathers the request, asks the remaining questions on the window's thread and hands
 * copies to calistirici_. When the run ends, the list is read again before its outcome is
 * reported.
 */
#include "bulk/ekran/frmKrmPersonelAktarimi.h"
#include "common/KurumKimligi.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "bulk/ekran/TopluEkranOrtak.h"
#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/Komut.h"
#include "common/ekran/ListeFormu.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/UpDownArrows.h"
#include "common/ArkaPlanIsi.h"
#include "runs/ekran/HesapBilesenleri.h"
#include "shell/AyDegisimi.h"
#include "common/AyKisiSatirlari.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;

namespace {
// Columns and data rows count from 1. aSec is the last column, so it also serves as the column
// count of both sheets and as the tick column given to secim_.
enum AktarimSutunu { aNo = 1, aAd, aSec };
// There is one fixed name, so only one source can be open under it at a time. PersonelleriYukle
// closes it before opening the next one, and the destructor closes the last.
const QString kKaynakBaglantisi = QStringLiteral("AktarimKaynagi");
}  // namespace

// secim_ is built over personel_, so personel_ must stay declared before it in the class: members
// are initialised in declaration order, whatever the order written here.
frmKrmPersonelAktarimi::frmKrmPersonelAktarimi(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar), kurumlar_(0, aSec), personel_(0, aSec),
      secim_(personel_, aSec) {
  setObjectName(kAd);
  Kabuk::AyaBagli(this);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("KURUMLAR ARASI TOPLU PERSONEL AKTARIMI")));

  auto* dikkat = new QGroupBox(QStringLiteral("Dikkat Edilmesi Gerekenler"), this);
  dikkat->setObjectName(QStringLiteral("fraDikkat"));
  auto* dd = new QVBoxLayout(dikkat);
  auto* uyari = new QLabel(QStringLiteral("Personel aktarımı yapılmadan önce mutlaka bilgilerinizin YEDEĞİNİ alınız."), dikkat);
  uyari->setWordWrap(true);
  dd->addWidget(uyari);

  auto* fraKurum = new QGroupBox(QStringLiteral("Kurum Seçimi"), this);
  fraKurum->setObjectName(QStringLiteral("fraKurumSecimi"));
  auto* kd = new QVBoxLayout(fraKurum);
  vspKurumlar_ = new mvx::grid::GridView(fraKurum);
  vspKurumlar_->setObjectName(QStringLiteral("vspKurumlar"));
  vspKurumlar_->setSheet(&kurumlar_);
  vspKurumlar_->setVisibleRowsHint(12);
  TopluEkran::Basliklar(kurumlar_, {QStringLiteral("No"), QStringLiteral("Kurum Adı"), QStringLiteral("Seç")});
  kurumlar_.setFormat(CellRange::column(aNo), CellFormat::integer());
  kurumlar_.setFormat(CellRange::column(aSec), CellFormat::check());
  // The tick column is locked too. Ticks here are written by PersonelleriYukle alone, which keeps
  // exactly one source ticked; free editing could tick two rows, and kaynakSatiri() would see just
  // the first.
  kurumlar_.setLocked(CellRange::all(), true);
  kd->addWidget(vspKurumlar_, 1);

  auto* fraHedef = new QGroupBox(QStringLiteral("Personellerin Aktarılacağı Kurumu Seçiniz."), this);
  fraHedef->setObjectName(QStringLiteral("fraHedef"));
  auto* hd = new QVBoxLayout(fraHedef);
  CmbKurum_ = new QComboBox(fraHedef);
  CmbKurum_->setObjectName(QStringLiteral("CmbKurum"));
  hd->addWidget(CmbKurum_);

  auto* fraPersonel = new QGroupBox(QStringLiteral("Personel Seçimi"), this);
  fraPersonel->setObjectName(QStringLiteral("fraPersonel"));
  auto* pd = new QVBoxLayout(fraPersonel);
  vspPersonel_ = new mvx::grid::GridView(fraPersonel);
  vspPersonel_->setObjectName(QStringLiteral("vspPersonel"));
  vspPersonel_->setVisibleRowsHint(12);
  TopluEkran::Basliklar(personel_, {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Seç")});
  personel_.setFormat(CellRange::column(aNo), CellFormat::integer());
  // Only number and name are locked here. The tick column stays open because the user picks the
  // persons in it.
  personel_.setLocked(CellRange::columns(aNo, aAd), true);
  baglayici_ = new mvx::liste::ListeSecimBaglayici(vspPersonel_, secim_);
  pd->addWidget(vspPersonel_, 1);
  auto* aralik = new QHBoxLayout;
  // Adds a label, a number box and its arrows to the row `aralik`, returns the box and hands the
  // arrows back through `ok`. The binder needs all four controls, so both calls must come before
  // aralikKutulari.
  auto kutu = [&](const QString& ad, const QString& etiket, mvx::ui::UpDownArrows*& ok) {
    aralik->addWidget(new QLabel(etiket, fraPersonel));
    auto* k = new QLineEdit(fraPersonel);
    k->setObjectName(ad);
    k->setMaximumWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    k->setAlignment(Qt::AlignRight);
    aralik->addWidget(k);
    ok = new mvx::ui::UpDownArrows(fraPersonel);
    aralik->addWidget(ok);
    return k;
  };
  mvx::ui::UpDownArrows *ok1 = nullptr, *ok2 = nullptr;
  txtKurumBaslangic_ = kutu(QStringLiteral("txtKurumBaslangic"), QStringLiteral("Başlangıç"), ok1);
  txtKurumBitis_ = kutu(QStringLiteral("txtKurumBitis"), QStringLiteral("Bitiş"), ok2);
  aralik->addStretch(1);
  auto* isaretli = new QPushButton(QStringLiteral("Tümü İşaretli"), fraPersonel);
  isaretli->setObjectName(QStringLiteral("Cmd_Isaretli"));
  auto* isaretsiz = new QPushButton(QStringLiteral("Tümü İşaretsiz"), fraPersonel);
  isaretsiz->setObjectName(QStringLiteral("Cmd_Isaretsiz"));
  aralik->addWidget(isaretli);
  aralik->addWidget(isaretsiz);
  pd->addLayout(aralik);
  baglayici_->aralikKutulari(txtKurumBaslangic_, txtKurumBitis_, ok1, ok2, mvx::liste::ListeSecimi::KilitliHucre::Atla);

  fraUyari_ = new QGroupBox(QStringLiteral("UYARI"), this);
  fraUyari_->setObjectName(QStringLiteral("fraUyari"));
  auto* ud = new QVBoxLayout(fraUyari_);
  lblUyari1_ = new QLabel(fraUyari_);
  lblUyari1_->setObjectName(QStringLiteral("lblUyari1"));
  lblUyari2_ = new QLabel(fraUyari_);
  lblUyari2_->setObjectName(QStringLiteral("lblUyari2"));
  for (QLabel* l : {lblUyari1_, lblUyari2_}) {
    l->setWordWrap(true);
    ud->addWidget(l);
  }
  auto* aktar = new QPushButton(QStringLiteral("Personelleri Aktar"), fraUyari_);
  aktar->setObjectName(QStringLiteral("Cmd_AyAktar"));
  auto* vazgec = new QPushButton(QStringLiteral("VAZGEÇ"), fraUyari_);
  vazgec->setObjectName(QStringLiteral("Command2"));
  auto* ub = new QHBoxLayout;
  ub->addStretch(1);
  ub->addWidget(aktar);
  ub->addWidget(vazgec);
  ud->addLayout(ub);
  // Stays hidden until Cmd_Hesap_Click has accepted the choice.
  fraUyari_->hide();

  Cmd_Hesap_ = new QPushButton(QStringLiteral("Personelleri Aktar"), this);
  Cmd_Hesap_->setObjectName(QStringLiteral("Cmd_Hesap"));
  Cmd_Cikis_ = new QPushButton(QStringLiteral("Çı&kış (Esc)"), this);
  Cmd_Cikis_->setObjectName(QStringLiteral("Cmd_Cikis"));
  // In a QDialog, Enter in a text box presses an auto-default button. Switching this off keeps
  // Enter in the range boxes from starting the transfer or closing the window.
  for (QPushButton* b : {isaretli, isaretsiz, aktar, vazgec, Cmd_Hesap_, Cmd_Cikis_}) b->setAutoDefault(false);
  ilerleme_ = new HesapEkrani::IlerlemeCercevesi(false, this);

  auto* sol = new QVBoxLayout;
  sol->addWidget(dikkat);
  sol->addWidget(fraKurum, 1);
  sol->addWidget(fraHedef);
  auto* sag = new QVBoxLayout;
  sag->addWidget(fraPersonel, 1);
  sag->addWidget(fraUyari_);
  auto* orta = new QHBoxLayout;
  orta->addLayout(sol, 1);
  orta->addLayout(sag, 1);
  auto* alt = new QHBoxLayout;
  alt->addWidget(ilerleme_, 1);
  alt->addStretch(1);
  alt->addWidget(Cmd_Hesap_);
  alt->addWidget(Cmd_Cikis_);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(orta, 1);
  ana->addLayout(alt);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  // Escape goes through the button, so it follows the same path as a click: a run is stopped
  // first, and the window closes only when there was none to stop.
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), Cmd_Cikis_);
  calistirici_ = new HesapEkrani::HesapCalistirici(this, Cmd_Cikis_, ilerleme_);
  // Cmd_Cikis_ is left out of this list because its click is what stops a run. The frame "UYARI"
  // needs no lock, as Cmd_AyAktar_Click hides it before starting.
  calistirici_->setKilitlenecekler({fraKurum, fraHedef, fraPersonel, Cmd_Hesap_});
  baglayici_->tumuButonlari(isaretli, isaretsiz);
  connect(isaretsiz, &QPushButton::clicked, this, [this] { txtKurumBaslangic_->setText(QStringLiteral("0")); });
  // The end box follows the list length: with 40 persons listed it becomes "40".
  connect(isaretli, &QPushButton::clicked, this, [this] { txtKurumBitis_->setText(QString::number(personel_.maxRows())); });
  // Row 0 is not an institution. A click on the current source is ignored, because loading it
  // again would rebuild the person list and lose the ticks the user has changed.
  connect(vspKurumlar_, &mvx::grid::GridView::cellClicked, this, [this](int, int row) {
    if (row > 0 && row != kaynakSatiri()) PersonelleriYukle(row);
  });
  connect(vspKurumlar_, &mvx::grid::GridView::keyDown, this, [this](QKeyEvent* e, bool* handled) {
    if (e->key() == Qt::Key_Space && vspKurumlar_->activeRow() > 0) {
      PersonelleriYukle(vspKurumlar_->activeRow());
      *handled = true;
    }
  });
  connect(Cmd_Hesap_, &QPushButton::clicked, this, &frmKrmPersonelAktarimi::Cmd_Hesap_Click);
  connect(aktar, &QPushButton::clicked, this, &frmKrmPersonelAktarimi::Cmd_AyAktar_Click);
  connect(vazgec, &QPushButton::clicked, this, &frmKrmPersonelAktarimi::Command2_Click);
  // When durdur() returns true the click was spent on stopping the run and the window stays open;
  // a further click is needed to close it.
  connect(Cmd_Cikis_, &QPushButton::clicked, this, [this] {
    if (!calistirici_->durdur()) close();
  });

  // Must come after the widgets, binder and runner exist: the load writes to the range boxes and
  // the combo box and refreshes the binder's limits.
  Komut::Calistir(kAd + QStringLiteral(":Form_Load"), [this] { KurumlariYukle(); }, Komut::HataDavranisi::Uyari, this);
  resize(1100, 600);
  davranis_->centerOverMainWindow();
}

frmKrmPersonelAktarimi::~frmKrmPersonelAktarimi() { mvx::db::Database::close(kKaynakBaglantisi); }

void frmKrmPersonelAktarimi::bekle() { calistirici_->bekle(); }

// The finish callback of a run uses this window, and the run itself writes to the progress object
// of calistirici_. Closing is therefore refused until the runner allows it.
void frmKrmPersonelAktarimi::closeEvent(QCloseEvent* event) {
  if (!calistirici_->kapanabilir()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// The source is not stored separately; it is whichever row carries the tick. 0 means none, which
// cannot clash with a real row since these start at 1.
int frmKrmPersonelAktarimi::kaynakSatiri() const {
  for (int r = 1; r <= kurumlar_.maxRows(); ++r)
    if (kurumlar_.isTicked(r, aSec)) return r;
  return 0;
}

// Fills the grid and the combo box from the same listing, in the same order, then selects the
// first entry of both. Source and target are thus the same institution at first, and
// Cmd_Hesap_Click refuses until the user changes one of them.
void frmKrmPersonelAktarimi::KurumlariYukle() {
  CmbKurum_->clear();
  kurumlar_.setMaxRows(0);
  // Read with their identities: the source and the receiving institution are opened as listed.
  kurumListesi_ = Numaralama::KurumlariYukle(durum().SabitDb);
  for (const Numaralama::KurumKaydi& k : kurumListesi_.kurumlar) {
    const int no = k.no;
    const QString ad = k.ad.trimmed();
    const int r = kurumlar_.appendRow();
    kurumlar_.setText(r, aNo, QString::number(no));
    kurumlar_.setText(r, aAd, ad);
    kurumlar_.setText(r, aSec, QStringLiteral("0"));
    // The number travels as item data, so the target is found by number and two institutions with
    // equal names stay distinct.
    CmbKurum_->addItem(ad, no);
  }
  if (CmbKurum_->count() > 0) CmbKurum_->setCurrentIndex(0);
  txtKurumBaslangic_->setText(QStringLiteral("0"));
  if (kurumlar_.maxRows() > 0) PersonelleriYukle(1);
}

// Searches by number and returns a copy of the first match, so a request keeps its own record even
// if the listing is read again.
Numaralama::KurumKaydi frmKrmPersonelAktarimi::listelenenKurum(int no) const {
  for (const Numaralama::KurumKaydi& k : kurumListesi_.kurumlar)
    if (k.no == no) return k;
  return {no, {}, {}};
}

// Switches the source in a fixed order: move the tick, empty the old list, close the old
// connection, rebuild kaynak_, then open and read. Whatever fails on the way, no persons of the
// previous institution remain under the new tick.
void frmKrmPersonelAktarimi::PersonelleriYukle(int satir) {
  const int no = int(MGenel::NullToCurrency(kurumlar_.text(satir, aNo)).wholePart());
  // A row without a positive number leaves the current source, its tick and its list untouched.
  if (no <= 0) return;
  // Rewrites the tick of every row, so exactly one is left: with three rows and satir 2 the column
  // becomes 0, 1, 0.
  for (int r = 1; r <= kurumlar_.maxRows(); ++r) kurumlar_.setText(r, aSec, r == satir ? QStringLiteral("1") : QStringLiteral("0"));
  mvx::ui::BusyCursor kum;
  personel_.setMaxRows(0);
  txtKurumBitis_->setText(QStringLiteral("0"));
  mvx::db::Database::close(kKaynakBaglantisi);
  // Starts from the working period, so year and month carry over, and then replaces what
  // identifies the institution. This is a copy; the working period itself is not changed.
  kaynak_ = durum().donem;
  kaynak_.KurumNo = no;
  kaynak_.KurumAdi = MGenel::NullToTrimmedString(kurumlar_.text(satir, aAd));
  kaynak_.KurumKimligi = listelenenKurum(no).kimlik;
  // Drops the working institution's database from the copy. If the source cannot be opened, the
  // handle stays closed and Cmd_AyAktar_Click stops at its isOpen() check instead of reading the
  // wrong database.
  kaynak_.BordroDb = {};
  Komut::Calistir(kAd + QStringLiteral(":PersonelleriYukle"), [&] {
    std::optional<mvx::db::Database> db = Toplu::KaynakBordroAc(kaynak_, kKaynakBaglantisi);
    if (!db) return;
    kaynak_.BordroDb = std::move(*db);
    mvx::grid::Sheet::UpdateBatch toplu(personel_);
    // Read together with the rows below and later passed on in the request, so the move can work
    // against the list as the user saw it.
    yukleme_ = Numaralama::AyYukle(kaynak_.BordroDb, kaynak_.Ay);
    for (const AyKisileri::Satir& k : AyKisileri::Satirlar(kaynak_.BordroDb, kaynak_.Ay)) {
      const int r = secim_.satirEkle(true);
      personel_.setText(r, aNo, QString::number(k.no));
      personel_.setText(r, aAd, k.ad + u' ' + k.soyad);
    }
  }, Komut::HataDavranisi::Uyari, this);
  // Stands outside the guarded block so that the range limits also follow the list when the source
  // did not open and it stayed empty.
  baglayici_->aralikSinirlariniYenile();
}

// The frame and the two main buttons replace each other, so there is only one visible
// "Personelleri Aktar" at a time.
void frmKrmPersonelAktarimi::uyariGoster(bool goster) {
  fraUyari_->setVisible(goster);
  Cmd_Hesap_->setVisible(!goster);
  Cmd_Cikis_->setVisible(!goster);
}

void frmKrmPersonelAktarimi::Cmd_Hesap_Click() {
  const int kaynak = kaynakSatiri();
  const int hedef = CmbKurum_->currentData().toInt();
  // The test for 0 must come first, as it keeps row 0 from being read as an institution. Numbers
  // are compared, not names: source 3 with target 3 is refused.
  if (kaynak == 0 || MGenel::NullToCurrency(kurumlar_.text(kaynak, aNo)).wholePart() == hedef) {
    mvx::ui::showMessage({QStringLiteral("Seçilen Personellerin Kurumu ile Aktarımı Yapılacak Kurumun Bilgileri Aynıdır.\n"
                                         "Lütfen Personellerin Aktarılacağı Kurumu Tekrar Seçiniz."),
                          QStringLiteral("Dikkat"), mvx::ui::Icon::Warning, mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok},
                         this);
    return;
  }
  const int n = secim_.isaretliSayisi();
  if (n == 0) {
    mvx::ui::showMessage({QStringLiteral("Toplu işlem yapılacak personel seçmediniz."), QStringLiteral("UYARI"),
                          mvx::ui::Icon::Critical, mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok},
                         this);
    return;
  }
  const QString hedefAdi = CmbKurum_->currentText();
  // The name is inserted last, so a percent sign in it cannot be taken for a place marker. The
  // call below fills both markers in one pass for the same effect.
  lblUyari1_->setText(QStringLiteral("%1 personelin '%2' kurumuna aktarımı yapılacaktır.").arg(n).arg(hedefAdi));
  lblUyari2_->setText(QStringLiteral("%1 Yılına Ait Seçilen Personellerin Bilgileri '%2' Kurumuna Yeni Hesap Açılarak "
                                     "Aktarımı Yapılacaktır.")
                          .arg(durum().CalismaYili, hedefAdi));
  uyariGoster(true);
}

void frmKrmPersonelAktarimi::Command2_Click() { uyariGoster(false); }

// Works in three stages: collect the request from the screen, prepare the target and get the
// user's consent, then start the run. Questions belong to the second stage because the run is off
// the window's thread and cannot show message boxes.
void frmKrmPersonelAktarimi::Cmd_AyAktar_Click() {
  if (calistirici_->calisiyor()) return;
  if (!haklar_.yazma) {
    TopluEkran::YetkiYok(this);
    return;
  }
  uyariGoster(false);
  Toplu::AktarimIstegi istek;
  istek.hedefKurum = listelenenKurum(CmbKurum_->currentData().toInt());
  // aktarilacak holds the numbers of the ticked rows, while sira is taken without a row list and
  // keeps the list order. With persons 1 to 4 listed and 2 and 4 ticked, they are {2, 4} and {1,
  // 2, 3, 4}.
  istek.aktarilacak = TopluEkran::Numaralar(personel_, aNo, secim_.isaretliSatirlar());
  istek.sira = TopluEkran::Numaralar(personel_, aNo);
  istek.yukleme = yukleme_;
  // Set only at the end of the block below, so an error or a refused question leaves it false and
  // nothing is started.
  bool devam = false;
  Komut::Calistir(kAd + QStringLiteral(":PersonelleriAktar"), [&] {
    if (!kaynak_.BordroDb.isOpen()) throw IsHatasi(QStringLiteral("Kaynak kurumun bordro veritabanı açılamadı."));
    // Comes before the questions because the identity check needs the target's path.
    istek.hedefYolu = Toplu::HedefHazirla(kaynak_, istek.hedefKurum);
    if (!TopluEkran::SahipsizlarOnaylandi(kaynak_, istek.sahipsizler, this)) return;
    istek.kimlikOnayi = Toplu::KimlikCakismalari(kaynak_, istek.hedefYolu, istek.aktarilacak);
    // No clash means no question. The preset answer is No, so only an explicit Yes continues, and
    // the approved list travels with the request.
    if (!istek.kimlikOnayi.isEmpty() &&
        mvx::ui::showMessage({Toplu::KimlikSorusu(istek.kimlikOnayi), QStringLiteral("UYARI"), mvx::ui::Icon::Question,
                              mvx::ui::Buttons::YesNo, mvx::ui::Answer::No},
                             this) != mvx::ui::Answer::Yes)
      return;
    devam = true;
  }, Komut::HataDavranisi::Uyari, this);
  if (!devam) return;
  // The run gets copies of the period and the request, since PersonelleriYukle may replace kaynak_
  // later.
  const Donem kaynak = kaynak_;
  auto* ilerleme = &calistirici_->ilerleme();
  // Both outcomes are shared between the run, which writes them, and the finish callback, which
  // reads them. This method has returned by then, so locals would no longer exist.
  auto sonuc = std::make_shared<Toplu::Sonuc>();
  auto hata = std::make_shared<QString>();
  calistirici_->baslat(
      QStringLiteral("PersonelleriAktar"),
      [kaynak, istek, ilerleme, sonuc, hata] {
        // Gives the run connections of its own; b.donem() is passed on instead of `kaynak`, whose
        // handle belongs to the window's list.
        mvx::arkaplan::KendiBaglantilari b(kaynak);
        // A business error is kept as text and shown by the finish callback. Other exceptions are
        // not handled here.
        try {
          *sonuc = Toplu::PersonelleriAktar(b.donem(), istek, *ilerleme);
        } catch (const IsHatasi& e) {
          *hata = e.mesaj();
        }
      },
      [this, sonuc, hata] {
        // Runs after success and failure alike, before any message: moved persons have left the
        // source and the rest may carry new numbers, so the old rows no longer hold.
        PersonelleriYukle(kaynakSatiri());
        if (!hata->isEmpty()) {
          mvx::ui::warning(*hata, QStringLiteral("UYARI"), this);
          return;
        }
        // Reached only without an error, so sonSonuc() keeps the previous result after a failed
        // run.
        sonuc_ = *sonuc;
        // These persons were left behind, whereas those behind resimSorunlari were moved and lack
        // only their pictures. The two lists are independent, so both warnings can appear after
        // one run.
        if (!sonuc_.gecilenler.isEmpty())
          mvx::ui::warning(QStringLiteral("Aşağıdaki personeller listeniz hazırlandıktan sonra başka bir kullanıcının "
                                          "işlemiyle yer değiştirdiği için aktarılmadı:\n") +
                               sonuc_.gecilenler.join(u'\n'),
                           QStringLiteral("UYARI"), this);
        if (!sonuc_.resimSorunlari.isEmpty())
          mvx::ui::warning(QStringLiteral("Personeller aktarıldı; bazı resimler yerine taşınamadı (kurum yeniden "
                                          "açıldığında tamamlanacak):\n") +
                               sonuc_.resimSorunlari.join(u'\n'),
                           QStringLiteral("UYARI"), this);
      });
}
