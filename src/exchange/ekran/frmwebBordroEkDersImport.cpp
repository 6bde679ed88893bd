/*
 * Builds the dialog and carries an extra-lesson archive through three stages, each opening the
 * next. arsiviAc unpacks the archive, fills the matching grid and enables cmdBilgileriAl_; that
 * button's job prepares the staging data, relists the institutions and enables cmdAktar_;
 * cmdAktar_Click gathers the ticked institutions with the current matching and hands them to
 * aktarimiBaslat. The stages share turler_ and kurumListesi_, both loaded in the constructor, and
 * the three sheets. Both long jobs go through calistirici_: the first lambda works on captured
 * copies and fills a shared report, the second reads that report and touches the widgets.
 */
#include "exchange/ekran/frmwebBordroEkDersImport.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

#include "common/ArkaPlanIsi.h"
#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/ListeFormu.h"
#include "exchange/WebArsiv.h"
#include "exchange/ekran/WebEkranParcalari.h"
#include "exchange/WebEkDersAktarim.h"
#include "extralessons/EkDersTanimlari.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/FormBehavior.h"
#include "runs/ekran/HesapBilesenleri.h"

using namespace HesapEkrani;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;

namespace {

using WebEkrani::cerceve;
using WebEkrani::dugme;
using WebEkrani::etiket;

// The rows of the file grid: what each holds and the name written once its file is unpacked.
struct DosyaSatiri {
  // Goes to column 1 of the grid as UTF-8 text and is there from the start.
  const char* baslik;
  // Compared with the names in the unpacking result's yazilanlar, so it must match them exactly;
  // it is read as Latin-1.
  const char* dosya;
  // Goes to column 2 as UTF-8 text, once `dosya` is found among the unpacked files.
  const char* ad;
};
// Entry i belongs to grid row i + 1, row 0 being the heading. The count 5 is repeated as a literal
// in the sheet's construction and in the loops over the rows, so a new entry needs those changed
// too.
const DosyaSatiri kDosyalar[] = {
    {"Kurum Bilgileri", "Kurumlar.Xml", "Kurumlar"},
    {"Personel Ekders Saat Toplamları (1-30)", "Toplam_1.Xml", "Toplam (Çalışma Dönemi 1-30 Arası)"},
    {"Personel Ekders Puantajları (1-30)", "Puantaj_1.Xml", "Puantaj (Çalışma Dönemi 1-30 Arası)"},
    {"Personel Ekders Saat Toplamları (15-14)", "Toplam_2.Xml", "Toplam (Çalışma Dönemi 15-14 Arası)"},
    {"Personel Ekders Puantajları (15-14)", "Puantaj_2.Xml", "Puantaj (Çalışma Dönemi 15-14 Arası)"},
};

}  // namespace

// The initialisers run in the order the class declares its members: secim_ is built on
// kurumTablosu_ and has to stay declared after it. The highest column constant of a sheet doubles
// as its column count.
frmwebBordroEkDersImport::frmwebBordroEkDersImport(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip),
      haklar_(istek.haklar),
      komutlar_(this),
      kurumTablosu_(0, kKurumId),
      dosyaTablosu_(5, 3),
      eslestirmeTablosu_(0, kWebKodu),
      secim_(kurumTablosu_, kSec) {
  setObjectName(kAd);
  setWindowTitle(genelmodule::FormCaption(kBaslik));
  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  ana->addLayout(ust, 1);

  auto* sol = new QVBoxLayout;
  auto* Frame2 = cerceve(QStringLiteral("Frame2"), QStringLiteral("Tolvek.Net'ten Bilgi Alma Parametreleri"), this);
  auto* f2 = new QHBoxLayout(Frame2);
  f2->addWidget(etiket(QStringLiteral("Label1"), QStringLiteral(" Tolvek.Net Dosyalarının Yeri"), Frame2));
  txtDosyaDizini_ = new QLineEdit(Frame2);
  txtDosyaDizini_->setObjectName(QStringLiteral("txtDosyaDizini"));
  // Display only: arsiviAc writes the path here, and typing one would start no unpacking.
  txtDosyaDizini_->setReadOnly(true);
  f2->addWidget(txtDosyaDizini_, 1);
  auto* CmdSec = dugme(QStringLiteral("CmdSec"), QStringLiteral("..."), Frame2);
  f2->addWidget(CmdSec);
  sol->addWidget(Frame2);

  auto* Frame31 = cerceve(QStringLiteral("Frame31"), QStringLiteral("Tolvek.Net'ten Gelen Dosyalar"), this);
  auto* f31 = new QVBoxLayout(Frame31);
  vspDosyalar_ = new mvx::grid::GridView(Frame31);
  vspDosyalar_->setObjectName(QStringLiteral("vspDosyalar"));
  vspDosyalar_->setSheet(&dosyaTablosu_);
  dosyaTablosu_.setTexts(0, 1, {QStringLiteral("Aktarılacak Bilgiler"), QStringLiteral("Tolvek.Net Dosyaları (.Xml)"),
                                QStringLiteral("Seç")});
  for (int i = 0; i < 5; ++i) {
    dosyaTablosu_.setText(i + 1, 1, QString::fromUtf8(kDosyalar[i].baslik));
    // The tick is fixed at 1, as all three columns are locked below. What gets unpacked is decided
    // by EkDersArsivUyeleri in arsiviAc, not by this column.
    dosyaTablosu_.setText(i + 1, 3, QStringLiteral("1"));
  }
  dosyaTablosu_.setLocked(CellRange::columns(1, 3), true);
  vspDosyalar_->setVisibleRowsHint(6);
  // Taken after the row hint is set, so that the size hint can already reflect the six rows: the
  // heading and five files.
  vspDosyalar_->setMinimumHeight(vspDosyalar_->sizeHint().height());
  f31->addWidget(vspDosyalar_);
  cmdBilgileriAl_ = dugme(QStringLiteral("cmdBilgileriAl"),
                          QStringLiteral("Tolvek.Net'ten Alınan Ekdersleri Kontrol Dosyasına Aktar"), Frame31);
  // Stays off until arsiviAc reports Tamam, because the job reads what the unpacking left behind.
  cmdBilgileriAl_->setEnabled(false);
  f31->addWidget(cmdBilgileriAl_);
  sol->addWidget(Frame31);

  auto* CMD_KOD_ESLESTIR = dugme(QStringLiteral("CMD_KOD_ESLESTIR"), QStringLiteral("Ekders Kodu Eşleştir"), this);
  sol->addWidget(CMD_KOD_ESLESTIR);
  FRA_KOD_ESLESTIR_ = cerceve(QStringLiteral("FRA_KOD_ESLESTIR"), QStringLiteral("EK DERS KODLARI EŞLEŞTİRME"), this);
  auto* fe = new QVBoxLayout(FRA_KOD_ESLESTIR_);
  SPR_KOD_ESLESTIR_ = new mvx::grid::GridView(FRA_KOD_ESLESTIR_);
  SPR_KOD_ESLESTIR_->setObjectName(QStringLiteral("SPR_KOD_ESLESTIR"));
  SPR_KOD_ESLESTIR_->setSheet(&eslestirmeTablosu_);
  SPR_KOD_ESLESTIR_->setVisibleRowsHint(8);
  eslestirmeTablosu_.setTexts(0, 1, {QStringLiteral("web Bordro Ek Ders Açıklaması"), QStringLiteral("Mavrolix Ek Ders Açıklaması"),
                                     QString(), QStringLiteral("web bordro ek ders kodu")});
  // Together with the next line this leaves kProgramAdi as the one column the user can change.
  eslestirmeTablosu_.setLocked(CellRange::column(kWebAdi), true);
  eslestirmeTablosu_.setLocked(CellRange::columns(kProgramKodu, kWebKodu), true);
  // The code is kept out of sight and is not read back: eslestirmeSatirlari finds it again from
  // the chosen name.
  eslestirmeTablosu_.setColHidden(kProgramKodu, true);
  fe->addWidget(SPR_KOD_ESLESTIR_, 1);
  auto* kapat = dugme(QStringLiteral("CMD_KOD_ESLESTIR_KAPAT"), QStringLiteral("KAPAT"), FRA_KOD_ESLESTIR_);
  fe->addWidget(kapat);
  FRA_KOD_ESLESTIR_->hide();
  sol->addWidget(FRA_KOD_ESLESTIR_, 1);
  sol->addStretch(1);
  ust->addLayout(sol, 1);

  auto* sag = new QVBoxLayout;
  auto* fraKurum = cerceve(QStringLiteral("fraKurum"), QStringLiteral("Kurum Seçimi"), this);
  auto* fk = new QVBoxLayout(fraKurum);
  vspKurumlar_ = new mvx::grid::GridView(fraKurum);
  vspKurumlar_->setObjectName(QStringLiteral("vspKurumlar"));
  vspKurumlar_->setVisibleRowsHint(12);
  fk->addWidget(vspKurumlar_, 1);
  kurumTablosu_.setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Kurum Adı"), QStringLiteral("Seç"), QStringLiteral("kurum id")});
  kurumTablosu_.setFormat(CellRange::column(kNo), CellFormat::integer().aligned(Qt::AlignRight | Qt::AlignVCenter));
  // Columns 1, 2 and 4 are locked and kSec is left open for ticking.
  kurumTablosu_.setLocked(CellRange::columns(kNo, kAdi), true);
  kurumTablosu_.setLocked(CellRange::column(kKurumId), true);
  fk->addWidget(etiket(QStringLiteral("Label2"),
                       QStringLiteral("Nuvex Web Bordro ve Mavrolix altındaki kurumlara ait MEB kodları tanımlanmış olmalıdır."),
                       fraKurum, true));
  auto* fraIsaret = cerceve(QStringLiteral("fraIsaret"), QString(), fraKurum);
  auto* fi = new QHBoxLayout(fraIsaret);
  auto* isaretli = dugme(QStringLiteral("Cmd_Isaretli"), QStringLiteral("Tümü İşaretli"), fraIsaret);
  auto* isaretsiz = dugme(QStringLiteral("Cmd_Isaretsiz"), QStringLiteral("Tümü İşaretsiz"), fraIsaret);
  fi->addWidget(isaretli);
  fi->addWidget(isaretsiz);
  fk->addWidget(fraIsaret);
  sag->addWidget(fraKurum, 1);
  Check1_ = new QCheckBox(QStringLiteral("TC No eşleşmesiyle aktarma yap."), this);
  Check1_->setObjectName(QStringLiteral("Check1"));
  Check1_->setEnabled(false);   // steers no transfer built here
  sag->addWidget(Check1_);
  sag->addWidget(etiket(QStringLiteral("Label7"), QStringLiteral("İlkönce mutlaka YEDEK alınız."), this));
  cmdAktar_ = dugme(QStringLiteral("cmdAktar"), QStringLiteral("Kontrol Edilen Ekdersleri Hesaplayarak Sisteme Aktar"), this);
  // Enabled by the first successful reading in cmdBilgileriAl_Click; the rows listed at load time
  // are not enough to start a transfer.
  cmdAktar_->setEnabled(false);
  sag->addWidget(cmdAktar_);
  Cmd_Cikis_ = dugme(QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"), this);
  sag->addWidget(Cmd_Cikis_);
  ust->addLayout(sag, 1);

  // Shown by aktarimiBaslat and hidden when its job ends. Its visibility also tells the progress
  // handler below that a transfer, not a reading, is running.
  Frame1_ = cerceve(QStringLiteral("Frame1"), QStringLiteral("Aktarılıyor..."), this);
  auto* f1 = new QVBoxLayout(Frame1_);
  ProgressBar1_ = new QProgressBar(Frame1_);
  ProgressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1_->setRange(0, 100);  // the share of the institution's persons transferred
  ProgressBar1_->setValue(0);
  f1->addWidget(ProgressBar1_);
  Frame1_->hide();
  ana->addWidget(Frame1_);
  ilerleme_ = new IlerlemeCercevesi(true, this, true);
  ana->addWidget(ilerleme_);
  // While a transfer runs, the bar follows the persons of the institution in hand (the person bar
  // emptied between institutions leaves it where it stood).
  connect(ilerleme_, &IlerlemeCercevesi::cizildi, this, [this] {
    // isHidden looks at the frame's own hide state, so the test also holds while the dialog itself
    // is not on screen. A fraction of 0.456 sets the bar to 46.
    const double oran = ilerleme_->kisiCubugu()->fraction();
    if (!Frame1_->isHidden() && oran > 0) ProgressBar1_->setValue(int(std::lround(oran * 100)));
  });

  baglayici_ = new mvx::liste::ListeSecimBaglayici(vspKurumlar_, secim_);
  secim_.setSiralanabilirSonSutun(kAdi);
  baglayici_->tumuButonlari(isaretli, isaretsiz);
  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  calistirici_ = new HesapCalistirici(this, Cmd_Cikis_, ilerleme_);
  // Cmd_Cikis_ is left out on purpose of this list: during a job it is the button that calls
  // durdur.
  calistirici_->setKilitlenecekler({Frame2, Frame31, CMD_KOD_ESLESTIR, FRA_KOD_ESLESTIR_, fraKurum, cmdAktar_});

  connect(CmdSec, &QPushButton::clicked, this, &frmwebBordroEkDersImport::CmdSec_Click);
  connect(cmdBilgileriAl_, &QPushButton::clicked, this, &frmwebBordroEkDersImport::cmdBilgileriAl_Click);
  connect(CMD_KOD_ESLESTIR, &QPushButton::clicked, this, &frmwebBordroEkDersImport::CMD_KOD_ESLESTIR_Click);
  connect(kapat, &QPushButton::clicked, this, &frmwebBordroEkDersImport::CMD_KOD_ESLESTIR_KAPAT_Click);
  connect(cmdAktar_, &QPushButton::clicked, this, &frmwebBordroEkDersImport::cmdAktar_Click);
  // The same button stops or leaves: the dialog is closed only when durdur returns false. Escape
  // follows the same rule in keyPressEvent.
  connect(Cmd_Cikis_, &QPushButton::clicked, this, [this] {
    if (!calistirici_->durdur()) close();
  });
  davranis_->bindCaptionKeys();

  // turler_ is loaded for the active month and kurumListesi_ for the year; later steps reuse both
  // without loading the institutions again. The rows shown at first come from the staging data,
  // ticked and with the service's id, until kurumListesiniGoster replaces them.
  komutlar_.calistir(QStringLiteral("Form_Load"), [this] {
    const Donem& d = durum().donem;
    turler_ = Module_EkDers::EkDersAyiniYukle(d, d.Ay).Turler;
    kurumListesi_ = WebBordro::KurumListesiOlustur(d.ProgramYolu, d.SabitDb, d.yil());
    const auto l = WebBordro::StagingKurumlari(d.ProgramYolu, WebBordro::MebKodlari::oku(d.SabitDb));
    mvx::grid::Sheet::UpdateBatch toplu(kurumTablosu_);
    for (const WebBordro::StagingKurumu& k : l) {
      const int satir = secim_.satirEkle(true);
      kurumTablosu_.setInteger(satir, kNo, k.kurumNo);
      kurumTablosu_.setText(satir, kAdi, k.kurumAdi);
      kurumTablosu_.setText(satir, kKurumId, QString::number(k.kurumId));
    }
  });
}

frmwebBordroEkDersImport::~frmwebBordroEkDersImport() = default;

void frmwebBordroEkDersImport::bekle() { calistirici_->bekle(); }

void frmwebBordroEkDersImport::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The flag is added to the current state, so other window states are kept; it is applied again
  // at each showing.
  setWindowState(windowState() | Qt::WindowMaximized);
}

void frmwebBordroEkDersImport::CmdSec_Click() {
  mvx::ui::FileDialogRequest r;
  r.title = QStringLiteral("Bordro Dosyasını Seçiniz");
  r.filter = QStringLiteral("Zip Dosyaları (*.zip)|*.zip|Tüm Dosyalar (*.*)|*.*");
  // A cancelled box gives no path, and the grids and buttons stay as they were.
  if (const auto yol = mvx::ui::openFileName(r, this)) arsiviAc(*yol);
}

// The old file names are cleared before the unpacking, so column 2 speaks only of this archive,
// also when the command fails and the method returns early.
void frmwebBordroEkDersImport::arsiviAc(const QString& yol) {
  txtDosyaDizini_->setText(yol);
  for (int i = 1; i <= 5; ++i) dosyaTablosu_.setText(i, 2, QString());
  WebBordro::CikarmaSonucu r;
  if (!komutlar_.calistir(QStringLiteral("ArsiviAc"), [&] {
        r = WebBordro::ArsivDosyalariniCikar(yol, durum().ProgramYolu, WebBordro::EkDersArsivUyeleri());
      }))
    return;
  // The message and the names of the files written are shown whatever the result, so a partly
  // unpacked archive is visible as such. Only Tamam goes on to the matching.
  if (!r.mesaj.isEmpty()) mvx::ui::info(r.mesaj, QString(), this);
  for (int i = 0; i < 5; ++i)
    if (r.yazilanlar.contains(QString::fromLatin1(kDosyalar[i].dosya)))
      dosyaTablosu_.setText(i + 1, 2, QString::fromUtf8(kDosyalar[i].ad));
  if (r.sonuc == WebBordro::CikarmaSonucu::Sonuc::Tamam) {
    KodEslestirmeDoldur();
    cmdBilgileriAl_->setEnabled(true);
  }
}

// Rebuilds the matching grid from the unpacked XML and turler_. Rows are removed before the error
// check, so a failed read leaves an empty grid, not the matches of an earlier archive.
void frmwebBordroEkDersImport::KodEslestirmeDoldur() {
  const WebBordro::TurListesi l = WebBordro::ReadEkDersTurleriFromXML(WebBordro::XmlKlasoru(durum().ProgramYolu));
  mvx::grid::Sheet::UpdateBatch toplu(eslestirmeTablosu_);
  eslestirmeTablosu_.setMaxRows(0);
  if (!l.hata.isEmpty()) {
    mvx::ui::info(l.hata, QString(), this);
    return;
  }
  // The leading empty entry lets the user take a match away; eslestirmeSatirlari turns the empty
  // name into code 0.
  QStringList adlar{QString()};
  for (const auto& t : turler_) adlar << t.Tanimi;
  for (const WebBordro::EslestirmeSatiri& s : WebBordro::KodEslestirmeDoldur(l.turler, turler_)) {
    const int r = eslestirmeTablosu_.appendRow();
    eslestirmeTablosu_.setText(r, kWebAdi, s.webAdi);
    eslestirmeTablosu_.setFormat(CellRange::cell(r, kProgramAdi), CellFormat::combo(adlar));
    eslestirmeTablosu_.setText(r, kProgramAdi, s.programAdi);
    // A code of 0 means no match and is written as an empty cell, not as "0".
    eslestirmeTablosu_.setText(r, kProgramKodu, s.programKodu > 0 ? QString::number(s.programKodu) : QString());
    eslestirmeTablosu_.setText(r, kWebKodu, s.webId);
  }
}

// Reads the grid as it stands, saved or not. The code is looked up in turler_ by the chosen name,
// since picking another name in the list does not rewrite kProgramKodu here. The first type with
// that name wins; an empty or unknown name gives 0.
QList<WebBordro::EslestirmeSatiri> frmwebBordroEkDersImport::eslestirmeSatirlari() const {
  QList<WebBordro::EslestirmeSatiri> l;
  for (int r = 1; r <= eslestirmeTablosu_.maxRows(); ++r) {
    const QString ad = eslestirmeTablosu_.text(r, kProgramAdi).trimmed();
    int kod = 0;
    for (const auto& t : turler_)
      if (!ad.isEmpty() && t.Tanimi == ad) {
        kod = t.Kodu;
        break;
      }
    l << WebBordro::EslestirmeSatiri{eslestirmeTablosu_.text(r, kWebAdi), ad, kod, eslestirmeTablosu_.text(r, kWebKodu)};
  }
  return l;
}

void frmwebBordroEkDersImport::CMD_KOD_ESLESTIR_Click() {
  FRA_KOD_ESLESTIR_->show();
  FRA_KOD_ESLESTIR_->raise();
}

void frmwebBordroEkDersImport::CMD_KOD_ESLESTIR_KAPAT_Click() {
  // Closing the panel is also what saves the matching, so without the write right, or when saving
  // fails, the panel stays open with the user's choices still in it.
  if (!davranis_->requireWriteRight()) return;
  QString hata;
  if (!WebBordro::EslestirmeKaydet(durum().ProgramYolu, eslestirmeSatirlari(), &hata)) {
    mvx::ui::warning(hata, QStringLiteral("Uyarı"), this);
    return;
  }
  // The order matters: turler_ is refreshed after the save, and KodEslestirmeDoldur then rebuilds
  // the rows from the refreshed list.
  WebBordro::WebTurleriniYukle(durum().ProgramYolu, turler_);
  KodEslestirmeDoldur();
  FRA_KOD_ESLESTIR_->hide();
}

// Replaces the rows with kurumListesi_, all unticked, so the user has to choose anew what to
// transfer. kKurumId stays empty; cmdAktar_Click needs only kNo.
void frmwebBordroEkDersImport::kurumListesiniGoster() {
  mvx::grid::Sheet::UpdateBatch toplu(kurumTablosu_);
  kurumTablosu_.setMaxRows(0);
  for (const WebBordro::KurumListesiGirdisi& k : kurumListesi_) {
    const int satir = secim_.satirEkle(false);
    kurumTablosu_.setInteger(satir, kNo, k.no);
    kurumTablosu_.setText(satir, kAdi, k.ad);
  }
}

void frmwebBordroEkDersImport::cmdBilgileriAl_Click() {
  // The running check is repeated here because the slot is public and can be called without its
  // button.
  if (calistirici_->calisiyor() || !davranis_->requireWriteRight()) return;
  mvx::ui::MessageRequest soru;
  soru.text = QStringLiteral("Devam etmek istediğinizden emin misiniz?\nAktarım İşlemi Başlatılsın mı?");
  soru.title = QStringLiteral("Uyarı");
  soru.icon = mvx::ui::Icon::Warning;
  soru.buttons = mvx::ui::Buttons::OkCancel;
  if (mvx::ui::showMessage(soru, this) != mvx::ui::Answer::Ok) return;
  // Everything the job needs is copied before it starts, so the work lambda does not capture
  // `this` or read the dialog's members from the other thread. A missing template becomes an empty
  // string.
  const Donem donem = durum().donem;
  const QString sablon = WebBordro::WebBordroSablonu(donem.ProgramYolu).value_or(QString());
  const auto liste = kurumListesi_;
  // Shared by both lambdas: the work writes it and the closing step reads it, after this method
  // has long returned.
  auto rapor = std::make_shared<WebBordro::HazirlikRaporu>();
  mvx::arkaplan::EsZamanliIlerleme* ilerleme = &calistirici_->ilerleme();
  calistirici_->baslat(
      QStringLiteral("cmdBilgileriAl_Click"),
      [donem, sablon, liste, rapor, ilerleme] {
        const WebBordro::KimlikHaritasi kimlikler = WebBordro::KimlikHaritasi::oku(liste, donem.Ay);
        *rapor = WebBordro::EkDersBilgileriniHazirla(donem.ProgramYolu, sablon, kimlikler, ilerleme);
      },
      [this, rapor] {
        using Sonuc = WebBordro::HazirlikRaporu::Sonuc;
        // On any other result the grid and cmdAktar_ keep their state, and the message below
        // carries the reason.
        if (rapor->sonuc == Sonuc::Tamam) {
          kurumListesiniGoster();
          cmdAktar_->setEnabled(true);
        }
        // An empty message ends the job without a box.
        if (rapor->mesaj.isEmpty()) return;
        mvx::ui::MessageRequest m;
        m.text = rapor->mesaj;
        m.title = rapor->baslik;
        m.icon = rapor->sonuc == Sonuc::Tamam ? mvx::ui::Icon::Information : mvx::ui::Icon::Critical;
        mvx::ui::showMessage(m, this);
      });
}

void frmwebBordroEkDersImport::cmdAktar_Click() {
  if (calistirici_->calisiyor() || !davranis_->requireWriteRight()) return;
  mvx::ui::MessageRequest soru;
  soru.text = QStringLiteral("Devam etmek istediğinizden emin misiniz?\nBordroya Kayıt İşlemi Başlatılsın mı?");
  soru.title = QStringLiteral("Uyarı");
  soru.icon = mvx::ui::Icon::Warning;
  soru.buttons = mvx::ui::Buttons::OkCancel;
  if (mvx::ui::showMessage(soru, this) != mvx::ui::Answer::Ok) return;
  // Each ticked row's institution by the number in its column 1, once.
  QList<WebBordro::KurumListesiGirdisi> kurumlar;
  for (int satir : secim_.isaretliSatirlar()) {
    // Text that is not a number gives 0. Two ticked rows with the same number add the institution
    // once, through the contains test below.
    const int no = int(kurumTablosu_.text(satir, kNo).trimmed().toLongLong());
    for (const auto& k : kurumListesi_)
      if (k.no == no && !kurumlar.contains(k)) kurumlar << k;
  }
  // The first run carries no approvals, so hours beyond the weekly bound lead to the question in
  // aktarimiBaslat. Matches changed in the grid but not yet saved take part too.
  aktarimiBaslat(kurumlar, eslestirmeSatirlari(), {});
}

// Runs the transfer and may start itself once more from its closing step, with the approvals taken
// from the report. Both lists are captured by value, so the second run works on the same
// institutions and matches as the first, whatever the grids hold by then.
void frmwebBordroEkDersImport::aktarimiBaslat(const QList<WebBordro::KurumListesiGirdisi>& kurumlar,
                                              const QList<WebBordro::EslestirmeSatiri>& eslestirme,
                                              const QHash<QString, qint64>& haftalikSinirOnaylari) {
  const Donem donem = durum().donem;
  auto rapor = std::make_shared<WebBordro::EkDersAktarimRaporu>();
  mvx::arkaplan::EsZamanliIlerleme* ilerleme = &calistirici_->ilerleme();
  // Reset by hand, because the progress handler ignores a fraction of 0 and would leave the last
  // transfer's value standing.
  ProgressBar1_->setValue(0);
  Frame1_->show();
  calistirici_->baslat(
      QStringLiteral("cmdAktar_Click"),
      [donem, kurumlar, eslestirme, rapor, ilerleme, haftalikSinirOnaylari] {
        // Created inside the work, hence on its thread, and kept until EkDersAktar returns. The
        // transfer gets b.donem(), not the captured donem, so that it uses these connections.
        mvx::arkaplan::KendiBaglantilari b(donem);
        *rapor = WebBordro::EkDersAktar(b.donem(), kurumlar, eslestirme, *ilerleme, haftalikSinirOnaylari);
      },
      [this, rapor, kurumlar, eslestirme] {
        // Hidden before any box opens, so the frame does not announce a transfer while the user is
        // reading a question or the result.
        Frame1_->hide();
        // Hours beyond the weekly bound: nothing was written; the officer is asked, naming the
        // persons, and the run starts again when he says to store them.
        if (!rapor->haftalikSiniriAsanlar.isEmpty()) {
          mvx::ui::MessageRequest soru;
          soru.text = rapor->haftalikSinirSorusu();
          soru.title = QStringLiteral("Uyarı");
          soru.icon = mvx::ui::Icon::Question;
          soru.buttons = mvx::ui::Buttons::YesNo;
          // Enter alone must not store the excess hours.
          soru.defaultAnswer = mvx::ui::Answer::No;
          if (mvx::ui::showMessage(soru, this) == mvx::ui::Answer::Yes) {
            aktarimiBaslat(kurumlar, eslestirme, rapor->haftalikSinirOnayi);
            // Without this return the report of the run that wrote nothing would be shown while
            // the new one is working.
            return;
          }
        }
        mvx::ui::MessageRequest m;
        m.text = rapor->mesaj();
        // Reached with haftalikSiniriAsanlar filled only when the answer was not Yes; that case
        // gets the warning icon like a refusal.
        m.icon = rapor->red.isEmpty() && rapor->haftalikSiniriAsanlar.isEmpty() ? mvx::ui::Icon::Information
                                                                                 : mvx::ui::Icon::Warning;
        mvx::ui::showMessage(m, this);
      });
}

// Escape is kept from QDialog, whose own handling would reject the dialog at once; here a running
// job is stopped first, and close() passes through closeEvent.
void frmwebBordroEkDersImport::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (!calistirici_->durdur()) close();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmwebBordroEkDersImport::closeEvent(QCloseEvent* event) {
  // Covers the ways of closing that do not ask durdur first, such as the window's own close
  // button; an ignored event keeps the dialog open.
  if (!calistirici_->kapanabilir()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}
