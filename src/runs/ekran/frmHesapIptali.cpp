/*
 * Cancels chosen kinds of calculation results of the working month for the ticked persons. The
 * constructor builds the window and loads the persons into a sheet that the grid, the tick buttons
 * and the sort options share. On cancelling, the boxes and the list of differences become one
 * selection, which is first counted and then, after a Yes, handed with the ticked persons to a
 * background run. That run works on copies and on connections of its own, and its counts come back
 * through a shared object that the closing message reads.
 */
#include "runs/ekran/frmHesapIptali.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/ListeFormu.h"
#include "engine/SecimListeleri.h"
#include "engine/ekran/MotorListeKutulari.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "runs/ekran/HesapBilesenleri.h"
#include "runs/ekran/HesapFormu.h"
#include "shell/AyDegisimi.h"

using namespace HesapEkrani;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;

// secim_ works on tablo_, so the sheet has to be declared before it. The sheet starts without
// person rows and ends at the column kGorevYeri; row 0 holds the headings.
frmHesapIptali::frmHesapIptali(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar), komutlar_(this), tablo_(0, kGorevYeri),
      secim_(tablo_, kSec) {
  setObjectName(kAd);
  Kabuk::AyaBagli(this);  // the persons and results of the working month
  setWindowTitle(genelmodule::FormCaption(kBaslik));
  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  ana->addLayout(ust, 1);

  auto* fraPersonel = new QGroupBox(QStringLiteral("İptal Edilecek Hesaplar"), this);
  fraPersonel->setObjectName(QStringLiteral("fraPersonel"));
  auto* p = new QVBoxLayout(fraPersonel);
  vaSpread1_ = new mvx::grid::GridView(fraPersonel);
  vaSpread1_->setObjectName(QStringLiteral("vaSpread1"));
  vaSpread1_->setVisibleRowsHint(12);
  p->addWidget(vaSpread1_, 1);
  ust->addWidget(fraPersonel, 1);
  const std::pair<int, const char*> basliklar[] = {{kNo, "Personel No"}, {kAd_, "Adı Soyadı"}, {kSec, "Seç"},
                                                   {kVergiNo, "Vergi No"}, {kSoyadAd, "Soyadı Adı"},
                                                   {kGorevYeri, "Görev Yeri"}};
  for (const auto& [sutun, yazi] : basliklar) tablo_.setText(0, sutun, QString::fromUtf8(yazi));
  tablo_.setFormat(CellRange::column(kNo), CellFormat::integer().aligned(Qt::AlignRight | Qt::AlignVCenter));
  tablo_.setFormat(CellRange::column(kSiraNo), CellFormat::integer());
  tablo_.setLocked(CellRange::columns(kNo, kAd_), true);
  tablo_.setLocked(CellRange::columns(4, kGorevYeri), true);

  auto* sag = new QVBoxLayout;
  auto* hesaplamalar = new QGroupBox(QStringLiteral("Hesaplamalar"), this);
  hesaplamalar->setObjectName(QStringLiteral("fraHesaplamalar"));
  auto* h = new QVBoxLayout(hesaplamalar);
  // Makes one box in the group and adds it to its layout; the object name and the caption are
  // given separately.
  auto kutu = [&](const QString& ad, const QString& yazi) {
    auto* k = new QCheckBox(yazi, hesaplamalar);
    k->setObjectName(ad);
    h->addWidget(k, 0, Qt::AlignLeft);
    return k;
  };
  Chk_Maas_ = kutu(QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş"));
  Chk_Kistel_ = kutu(QStringLiteral("Chk_Kistel"), QStringLiteral("Kıstel Maaş"));
  Chk_Terfi_ = kutu(QStringLiteral("Chk_Terfi"), QStringLiteral("Terfi"));
  chk_Ekders_ = kutu(QStringLiteral("chk_Ekders"), QStringLiteral("Ek Ders Hesabı"));
  chk_Ekders_Saatleri_ = kutu(QStringLiteral("chk_Ekders_Saatleri"), QStringLiteral("Ek Ders Saatleri"));
  sag->addWidget(hesaplamalar);
  auto* farklar = new QGroupBox(QStringLiteral("Farklar"), this);
  farklar->setObjectName(QStringLiteral("fraFarklar"));
  auto* f = new QVBoxLayout(farklar);
  Cmb_Fark_ = new QListWidget(farklar);
  Cmb_Fark_->setObjectName(QStringLiteral("Cmb_Fark"));
  // In this mode each click turns one entry on or off without touching the others, so several
  // difference periods can be cancelled together.
  Cmb_Fark_->setSelectionMode(QAbstractItemView::MultiSelection);
  Cmb_Fark_->setMaximumHeight(Cmb_Fark_->fontMetrics().height() * 6);
  f->addWidget(Cmb_Fark_);
  sag->addWidget(farklar);
  auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
  siralama->setObjectName(QStringLiteral("fraSiralama"));
  auto* s = new QVBoxLayout(siralama);
  sag->addWidget(siralama);
  auto* fraIsaret = new QGroupBox(this);
  fraIsaret->setObjectName(QStringLiteral("fraIsaret"));
  auto* i = new QHBoxLayout(fraIsaret);
  auto* isaretli = new QPushButton(QStringLiteral("Tümü İşaretli"), fraIsaret);
  isaretli->setObjectName(QStringLiteral("Cmd_Isaretli"));
  auto* isaretsiz = new QPushButton(QStringLiteral("Tümü İşaretsiz"), fraIsaret);
  isaretsiz->setObjectName(QStringLiteral("Cmd_Isaretsiz"));
  i->addWidget(isaretli);
  i->addWidget(isaretsiz);
  sag->addWidget(fraIsaret);
  auto* fraHesap = new QGroupBox(this);
  fraHesap->setObjectName(QStringLiteral("fraHesap"));
  auto* hh = new QVBoxLayout(fraHesap);
  auto* iptal = new QPushButton(QStringLiteral("&İptal Et"), fraHesap);
  iptal->setObjectName(QStringLiteral("cmdIptal"));
  hh->addWidget(iptal);
  sag->addWidget(fraHesap);
  sag->addStretch(1);
  auto* cikis = new QPushButton(QStringLiteral("Çı&kış (Esc)"), this);
  cikis->setObjectName(QStringLiteral("Cmd_Cikis"));
  sag->addWidget(cikis);
  ust->addLayout(sag);
  ilerleme_ = new IlerlemeCercevesi(false, this);
  ana->addWidget(ilerleme_);
  // Buttons of a QDialog are auto-default unless told otherwise, and Enter in the grid or a list
  // could then press one of them, the cancelling one included.
  for (QPushButton* d : {isaretli, isaretsiz, iptal, cikis}) d->setAutoDefault(false);

  baglayici_ = new mvx::liste::ListeSecimBaglayici(vaSpread1_, secim_);
  secim_.setSiralanabilirSonSutun(kGorevYeri);
  baglayici_->tumuButonlari(isaretli, isaretsiz);
  // Each option names a key column and, where needed, a primary column before it. Only the place
  // of duty has both, so persons of one place are ordered by number.
  const struct {
    const char* ad;
    const char* yazi;
    int anahtar;
    std::optional<int> birincil;
  } secenekler[] = {{"Opt_Adi_Soyadi", "Adı Soyadı ", kAd_, {}},
                    {"Opt_Gorev", "Görev Yeri", kSiraNo, kGorevYeri},
                    {"Opt_Soyadi", "Soyadı Adı", kSoyadAd, {}},
                    {"Opt_Kart_No", "Vergi Numarası", kVergiNo, {}},
                    {"Opt_Per_No", "Personel No", kSiraNo, {}}};
  for (const auto& x : secenekler) {
    auto* r = new QRadioButton(QString::fromUtf8(x.yazi), siralama);
    r->setObjectName(QString::fromLatin1(x.ad));
    s->addWidget(r, 0, Qt::AlignLeft);
    baglayici_->siralamaSecenegi(r, x.anahtar, x.birincil);
  }
  // Hidden columns still hold data: kSiraNo and kSoyadAd are keys of the sort options above.
  for (int sutun : {4, kSiraNo, kSoyadAd}) tablo_.setColHidden(sutun, true);

  // A failed read is reported by the command, and the window is still built to the end with
  // whatever rows were added.
  komutlar_.calistir(QStringLiteral("Form_Load"), [this] {
    // Groups the changes to the sheet until the function ends, so the grid need not follow each
    // cell.
    mvx::grid::Sheet::UpdateBatch toplu(tablo_);
    // Kept in a member because the cancelling run needs it later.
    yukleme_ = Numaralama::AyYukle(durum().BordroDb, durum().donem.Ay);
    for (const HesapIptali::IptalKisisi& k : HesapIptali::Kisiler(durum().donem)) {
      const int satir = secim_.satirEkle(true);
      tablo_.setInteger(satir, kNo, k.no);
      tablo_.setText(satir, kAd_, k.adSoyad);
      // The person number is written a second time, into the hidden column that the sort options
      // use.
      tablo_.setInteger(satir, kSiraNo, k.no);
      tablo_.setText(satir, kVergiNo, k.vergiNo);
      tablo_.setText(satir, kSoyadAd, k.soyadAd);
      tablo_.setText(satir, kGorevYeri, k.gorevYeri);
    }
    genelmodule::FarkAylariniDoldur(*Cmb_Fark_, durum().donem);
    Cmb_Fark_->clearSelection();  // nothing chosen until the user chooses
  });

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  calistirici_ = new HesapCalistirici(this, cikis, ilerleme_);
  // The exit button and the progress frame are not in the list, so a run can still be stopped and
  // followed while the rest is locked.
  calistirici_->setKilitlenecekler({fraPersonel, hesaplamalar, farklar, siralama, fraIsaret, fraHesap});
  connect(iptal, &QPushButton::clicked, this, &frmHesapIptali::cmdIptal_Click);
  // During a run the click only asks it to stop; the window closes when there was nothing to stop.
  connect(cikis, &QPushButton::clicked, this, [this] {
    if (!calistirici_->durdur()) close();
  });
  davranis_->bindCaptionKeys();
}

frmHesapIptali::~frmHesapIptali() = default;

void frmHesapIptali::bekle() { calistirici_->bekle(); }

// Reads the screen at the moment of the call. The month is the active one, and the returned
// selection no longer depends on the widgets.
HesapIptali::Secim frmHesapIptali::secimler() const {
  HesapIptali::Secim s;
  s.ay = durum().AktifAy;
  s.normal = Chk_Maas_->isChecked();
  s.kistel = Chk_Kistel_->isChecked();
  s.terfi = Chk_Terfi_->isChecked();
  s.ekders = chk_Ekders_->isChecked();
  s.ekdersSaatleri = chk_Ekders_Saatleri_->isChecked();
  for (int i = 0; i < Cmb_Fark_->count(); ++i) {
    if (!Cmb_Fark_->item(i)->isSelected()) continue;
    const int no = genelmodule::FarkAyiNo(Cmb_Fark_->item(i)->text());
    // The period number is read back from the entry's text. Periods 1 to 10 become month indexes
    // 13 to 22, and an entry with any other number is passed over.
    if (no >= 1 && no <= 10) s.farkAylari << no + 12;
  }
  return s;
}

// Nothing is deleted before the count and the Yes. The same selection and the same person numbers
// go into the count and the deletion, so both work on what was chosen when the button was pressed.
void frmHesapIptali::cmdIptal_Click() {
  if (calistirici_->calisiyor() || !davranis_->requireWriteRight()) return;
  const HesapIptali::Secim s = secimler();
  if (!s.normal && !s.kistel && !s.terfi && !s.ekders && s.farkAylari.isEmpty()) {
    mvx::ui::warning(QStringLiteral("İptal edilecek hesaplamaları seçiniz."), QStringLiteral("UYARI"), this);
    return;
  }
  QList<qint32> nolar;
  QStringList adlar, kimler;
  // The three lists are filled together and stay in step: the same position means the same person.
  // nolar selects the rows, adlar goes to the run, and kimler holds the "number - name" lines of
  // the question.
  for (int satir : secim_.isaretliSatirlar()) {
    nolar << qint32(tablo_.text(satir, kNo).trimmed().toLongLong());
    adlar << tablo_.text(satir, kAd_);
    kimler << QStringLiteral("%1 - %2").arg(nolar.last()).arg(adlar.last().simplified());
  }
  HesapIptali::Sayilar sayi;
  // A failed count ends the attempt, since the question could not name a figure.
  if (!komutlar_.calistir(QStringLiteral("cmdIptal_Click"), [&] { sayi = HesapIptali::Say(durum().donem, s, nolar); }))
    return;
  // All three counts have to be zero for this. A person may have no result rows and still have
  // promotion marks or teaching hours to cancel.
  if (sayi.hesap() == 0 && sayi.terfiIsareti == 0 && sayi.ekdersSaati == 0) {
    mvx::ui::info(QStringLiteral("İşaretli personelin iptal edilecek hesabı bulunamadı."), QStringLiteral("Bilgi"), this);
    return;
  }
  mvx::ui::MessageRequest r;
  r.text = SilmeSorusu(QStringLiteral("İşaretli Personellerin ") + Module_Ortak::AyAdiGetir(s.ay) +
                           QStringLiteral(" ayı hesaplarını iptal etmek istediğinizden emin misiniz?"),
                       sayi.hesap(), kimler);
  r.title = kSoruBasligi;
  r.icon = mvx::ui::Icon::Question;
  r.buttons = mvx::ui::Buttons::YesNo;
  // No is the default, so Enter alone does not delete.
  r.defaultAnswer = mvx::ui::Answer::No;
  if (mvx::ui::showMessage(r, this) != mvx::ui::Answer::Yes) return;
  // Filled by the run and read by the closing message; it is shared because this method has
  // returned long before either of them ends.
  auto silinen = std::make_shared<HesapIptali::Sayilar>();
  const Donem donem = durum().donem;
  mvx::arkaplan::EsZamanliIlerleme* ilerleme = &calistirici_->ilerleme();
  // The work captures copies of the period, selection, numbers and names, so it reads no widget
  // and no member from the other thread. The progress object is the one exception, held by pointer
  // and owned by the runner.
  calistirici_->baslat(
      QStringLiteral("cmdIptal_Click"),
      [donem, s, yukleme = yukleme_, nolar, adlar, silinen, ilerleme] {
        // Opens connections for this thread. b has to live until IptalEt returns, as the period it
        // gives works over them.
        mvx::arkaplan::KendiBaglantilari b(donem);
        *silinen = HesapIptali::IptalEt(b.donem(), s, yukleme, nolar, *ilerleme, adlar);
      },
      [this, silinen] {
        const QString bitti = QStringLiteral("Hesap İptal İşlemi Tamamlandı !");
        // When the run reports skipped entries, the box becomes a warning that lists them beside
        // the number deleted; otherwise it is a plain notice.
        if (silinen->gecilenler.isEmpty())
          mvx::ui::info(SilmeBitti(silinen->hesap(), bitti), QStringLiteral("Bilgi"), this);
        else
          mvx::ui::warning(SilmeBitti(silinen->hesap(), bitti, silinen->gecilenler), QStringLiteral("UYARI"), this);
      });
}

// A close from the title bar also comes through here, so it is refused as well while the runner
// does not allow closing.
void frmHesapIptali::closeEvent(QCloseEvent* event) {
  if (!calistirici_->kapanabilir()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void frmHesapIptali::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Adds the maximized flag to the present state instead of replacing it.
  setWindowState(windowState() | Qt::WindowMaximized);
}
