/*
 * Brings payroll data from a downloaded archive into the system in stages. arsiviAc unpacks the
 * XML files, cmdBilgileriAl_Click turns them into control data and refreshes the institution list,
 * and Command2_Click applies the ticked institutions. Both long jobs run through calistirici_,
 * which the exit button, Esc and closing the window also consult. A job hands its result to the
 * window through a shared report that the finishing callback reads. The main panel is disabled
 * while the apply panel is shown, so the two are not used together.
 */
#include "exchange/ekran/frmNuvexInternetBilgiAl.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "common/ArkaPlanIsi.h"
#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/ListeFormu.h"
#include "exchange/WebArsiv.h"
#include "exchange/ekran/WebEkranParcalari.h"
#include "exchange/WebBordroAktarim.h"
#include "exchange/WebBordroHazirlik.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/FormBehavior.h"
#include "runs/ekran/HesapBilesenleri.h"
#include "shell/EkranAcici.h"

using namespace HesapEkrani;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;

namespace {

using WebEkrani::cerceve;
using WebEkrani::dugme;
using WebEkrani::etiket;

}  // namespace

// Without an explicit parent the dialog belongs to the window named in the request. kurumTablosu_
// starts without rows and with kKurumId as its last column. secim_ works on that table, so the
// table has to be constructed first.
frmNuvexInternetBilgiAl::frmNuvexInternetBilgiAl(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip),
      haklar_(istek.haklar),
      komutlar_(this),
      kurumTablosu_(0, kKurumId),
      dosyaTablosu_(2, 2),
      secim_(kurumTablosu_, kSec) {
  setObjectName(kAd);
  setWindowTitle(genelmodule::FormCaption(kBaslik));
  auto* ana = new QVBoxLayout(this);

  anaPanel_ = new QWidget(this);
  anaPanel_->setObjectName(QStringLiteral("anaPanel"));
  auto* ust = new QHBoxLayout(anaPanel_);
  ust->setContentsMargins(0, 0, 0, 0);
  ana->addWidget(anaPanel_, 1);

  // The parameters: the archive, the steps, the warning and the files found.
  auto* Frame2 = cerceve(QStringLiteral("Frame2"), QStringLiteral("Tolvek.Net'ten Bilgi Alma Parametreleri"), anaPanel_);
  auto* f2 = new QVBoxLayout(Frame2);
  auto* yolSatiri = new QHBoxLayout;
  yolSatiri->addWidget(etiket(QStringLiteral("Label1"), QStringLiteral(" Tolvek.Net Dosyalarının Yeri"), Frame2));
  txtDosyaDizini_ = new QLineEdit(Frame2);
  txtDosyaDizini_->setObjectName(QStringLiteral("txtDosyaDizini"));
  // The path cannot be typed; it is set by arsiviAc, so that choosing an archive and unpacking it
  // stay one step.
  txtDosyaDizini_->setReadOnly(true);
  yolSatiri->addWidget(txtDosyaDizini_, 1);
  auto* CmdSec = dugme(QStringLiteral("CmdSec"), QStringLiteral("..."), Frame2);
  yolSatiri->addWidget(CmdSec);
  f2->addLayout(yolSatiri);

  auto* Fra_Buttons = cerceve(QStringLiteral("Fra_Buttons"), QStringLiteral("2.İşlemden Önce Mutlaka YEDEK alınız !!! "), Frame2);
  auto* fb = new QGridLayout(Fra_Buttons);
  auto* cmdBilgileriAl = dugme(QStringLiteral("cmdBilgileriAl"),
                               QStringLiteral("Tolvek.Net'ten Alınan Bilgileri Kontrol Dosyasına Aktar"), Fra_Buttons);
  cmdBilgileriKarsilastir_ = dugme(QStringLiteral("cmdBilgileriKarsilastir"),
                                   QStringLiteral("Sistemdeki Bilgilerle Kontrol Dosyasına Aktarılan Bilgileri Karşılaştır"),
                                   Fra_Buttons);
  auto* cmdAktar = dugme(QStringLiteral("cmdAktar"), QStringLiteral("Kontrol Edilen Bilgileri Sisteme Aktar"), Fra_Buttons);
  const QString islemler[] = {QStringLiteral("1.işlem"), QStringLiteral("2.işlem"), QStringLiteral("2.işlem")};
  QPushButton* adimlar[] = {cmdBilgileriAl, cmdBilgileriKarsilastir_, cmdAktar};
  // Labels and buttons are paired by index, so both arrays need three entries in the same order.
  for (int i = 0; i < 3; ++i) {
    fb->addWidget(etiket(QStringLiteral("lblIslem%1").arg(i + 1), islemler[i], Fra_Buttons), i, 0);
    fb->addWidget(adimlar[i], i, 1);
  }
  f2->addWidget(Fra_Buttons);

  auto* Frame1 = cerceve(QStringLiteral("Frame1"), QStringLiteral("DİKKAT"), Frame2);
  auto* f1 = new QVBoxLayout(Frame1);
  f1->addWidget(etiket(QStringLiteral("lblDikkat1"), QStringLiteral("İlkönce YEDEK alınız."), Frame1));
  f1->addWidget(etiket(QStringLiteral("lblDikkat2"), QStringLiteral("Sonrada aşağıdaki işlemleri sırasıyla yapınız."), Frame1));
  f1->addWidget(etiket(QStringLiteral("lblDikkat3"),
                       QStringLiteral("Bilgileri Tolvek.Net'te \"Aktar\" düğmesi ile indirdikten sonra dosyayı seçiniz."),
                       Frame1));
  f2->addWidget(Frame1);

  auto* Frame31 = cerceve(QStringLiteral("Frame31"), QStringLiteral("Tolvek.Net'ten Gelen Dosyalar"), Frame2);
  auto* f31 = new QVBoxLayout(Frame31);
  vspDosyalar_ = new mvx::grid::GridView(Frame31);
  vspDosyalar_->setObjectName(QStringLiteral("vspDosyalar"));
  vspDosyalar_->setVisibleRowsHint(3);
  vspDosyalar_->setSheet(&dosyaTablosu_);
  dosyaTablosu_.setText(0, 1, QStringLiteral("Aktarılacak Bilgiler"));
  dosyaTablosu_.setText(0, 2, QStringLiteral("Tolvek.Net Dosyaları (.Xml)"));
  // The two rows are fixed: arsiviAc writes the name of the institution file into row 1 and that
  // of the staff file into row 2. A change of order here has to be made there too.
  dosyaTablosu_.setText(1, 1, QStringLiteral("Kurum Bilgileri"));
  dosyaTablosu_.setText(2, 1, QStringLiteral("Personel Sicil Bilgileri"));
  dosyaTablosu_.setLocked(CellRange::columns(1, 2), true);
  // The two rows stay whole when the apply panel takes its place below.
  vspDosyalar_->setMinimumHeight(vspDosyalar_->sizeHint().height());
  f31->addWidget(vspDosyalar_);
  f2->addWidget(Frame31);
  f2->addStretch(1);
  ust->addWidget(Frame2, 1);

  // The institutions of the archive known in Okullar.
  auto* sag = new QVBoxLayout;
  auto* fraKurum = cerceve(QStringLiteral("fraKurum"), QStringLiteral("Kurum Seçimi"), anaPanel_);
  auto* fk = new QVBoxLayout(fraKurum);
  vspKurumlar_ = new mvx::grid::GridView(fraKurum);
  vspKurumlar_->setObjectName(QStringLiteral("vspKurumlar"));
  vspKurumlar_->setVisibleRowsHint(14);
  fk->addWidget(vspKurumlar_, 1);
  kurumTablosu_.setText(0, kNo, QStringLiteral("No"));
  kurumTablosu_.setText(0, kAdi, QStringLiteral("Kurum Adı"));
  kurumTablosu_.setText(0, kSec, QStringLiteral("Seç"));
  kurumTablosu_.setText(0, kKurumId, QStringLiteral("kurum id"));
  kurumTablosu_.setFormat(CellRange::column(kNo), CellFormat::integer().aligned(Qt::AlignRight | Qt::AlignVCenter));
  kurumTablosu_.setLocked(CellRange::columns(kNo, kAdi), true);
  // The id is kept in the row as text and read back by Command2_Click, so it is locked against
  // editing like the number and the name.
  kurumTablosu_.setLocked(CellRange::column(kKurumId), true);
  auto* fraIsaret = cerceve(QStringLiteral("fraIsaret"), QString(), fraKurum);
  auto* fi = new QHBoxLayout(fraIsaret);
  auto* isaretli = dugme(QStringLiteral("Cmd_Isaretli"), QStringLiteral("Tümü İşaretli"), fraIsaret);
  auto* isaretsiz = dugme(QStringLiteral("Cmd_Isaretsiz"), QStringLiteral("Tümü İşaretsiz"), fraIsaret);
  fi->addWidget(isaretli);
  fi->addWidget(isaretsiz);
  fk->addWidget(fraIsaret);
  sag->addWidget(fraKurum, 1);
  auto* Frame3 = cerceve(QStringLiteral("Frame3"), QString(), anaPanel_);
  auto* f3 = new QHBoxLayout(Frame3);
  Cmd_Cikis_ = dugme(QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"), Frame3);
  f3->addWidget(Cmd_Cikis_);
  sag->addWidget(Frame3);
  ust->addLayout(sag, 1);

  // The apply panel, shown in front when asked for.
  fraBilgiAktar_ = cerceve(QStringLiteral("fraBilgiAktar"), QStringLiteral("Kontrol Edilen Bilgilerin Sisteme Aktarılması"), this);
  auto* fa = new QVBoxLayout(fraBilgiAktar_);
  auto* Command2 = dugme(QStringLiteral("Command2"), QStringLiteral("Kontrol Edilen Bilgileri Sisteme Aktar"), fraBilgiAktar_);
  fa->addWidget(Command2);
  auto* Frame5 = cerceve(QStringLiteral("Frame5"), QString(), fraBilgiAktar_);
  auto* f5 = new QHBoxLayout(Frame5);
  auto* Command1 = dugme(QStringLiteral("Command1"), QStringLiteral("Çı&kış (Esc)"), Frame5);
  f5->addWidget(Command1);
  fa->addWidget(Frame5);
  ana->addWidget(fraBilgiAktar_);
  fraBilgiAktar_->hide();

  ilerleme_ = new IlerlemeCercevesi(true, this, true);
  ana->addWidget(ilerleme_);

  // The binder connects the grid with secim_, so the "all" and "none" buttons below change the
  // same ticks that Command2_Click reads.
  baglayici_ = new mvx::liste::ListeSecimBaglayici(vspKurumlar_, secim_);
  secim_.setSiralanabilirSonSutun(kAdi);
  baglayici_->tumuButonlari(isaretli, isaretsiz);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  calistirici_ = new HesapCalistirici(this, Cmd_Cikis_, ilerleme_);
  // The frame with Cmd_Cikis_ is left out of this list, since that button is also the one that
  // stops a run.
  calistirici_->setKilitlenecekler({Frame2, fraKurum, fraBilgiAktar_});

  // The button works only where the comparison screen is registered; otherwise there is nothing
  // for it to open.
  cmdBilgileriKarsilastir_->setEnabled(Ekranlar::Kayitli(QStringLiteral("frmInternetPersonelKontrol")));
  connect(CmdSec, &QPushButton::clicked, this, &frmNuvexInternetBilgiAl::CmdSec_Click);
  connect(cmdBilgileriAl, &QPushButton::clicked, this, &frmNuvexInternetBilgiAl::cmdBilgileriAl_Click);
  connect(cmdBilgileriKarsilastir_, &QPushButton::clicked, this, &frmNuvexInternetBilgiAl::cmdBilgileriKarsilastir_Click);
  connect(cmdAktar, &QPushButton::clicked, this, &frmNuvexInternetBilgiAl::cmdAktar_Click);
  connect(Command2, &QPushButton::clicked, this, &frmNuvexInternetBilgiAl::Command2_Click);
  connect(Command1, &QPushButton::clicked, this, &frmNuvexInternetBilgiAl::Command1_Click);
  connect(Cmd_Cikis_, &QPushButton::clicked, this, [this] {
    // When durdur() returns true, the click was spent on stopping the run and the window stays
    // open; a second click can then close it.
    if (!calistirici_->durdur()) close();
  });
  davranis_->bindCaptionKeys();

  // Loading comes last because it adds rows through secim_ to a table whose captions, formats and
  // locks are set above.
  komutlar_.calistir(QStringLiteral("Form_Load"), [this] { kurumlariYukle(); });
}

frmNuvexInternetBilgiAl::~frmNuvexInternetBilgiAl() = default;

void frmNuvexInternetBilgiAl::bekle() { calistirici_->bekle(); }

// Fills the institution list from the control data, matched with the MEB codes as they stand in
// the database now, so codes entered since the last load count. The list is read before the table
// is emptied: if reading throws, the old rows remain. Ticks set by the user are not kept, as each
// row is added again with satirEkle(true).
void frmNuvexInternetBilgiAl::kurumlariYukle() {
  const QList<WebBordro::StagingKurumu> l =
      WebBordro::StagingKurumlari(durum().ProgramYolu, WebBordro::MebKodlari::oku(durum().SabitDb));
  mvx::grid::Sheet::UpdateBatch toplu(kurumTablosu_);
  kurumTablosu_.setMaxRows(0);
  for (const WebBordro::StagingKurumu& k : l) {
    const int satir = secim_.satirEkle(true);
    kurumTablosu_.setInteger(satir, kNo, k.kurumNo);
    kurumTablosu_.setText(satir, kAdi, k.kurumAdi);
    kurumTablosu_.setText(satir, kKurumId, QString::number(k.kurumId));
  }
}

void frmNuvexInternetBilgiAl::CmdSec_Click() {
  mvx::ui::FileDialogRequest r;
  r.title = QStringLiteral("Bordro Dosyasını Seçiniz");
  r.filter = QStringLiteral("Zip Dosyaları (*.zip)|*.zip|Tüm Dosyalar (*.*)|*.*");
  const std::optional<QString> yol = mvx::ui::openFileName(r, this);
  // No path means the dialog was cancelled; the archive chosen before stays in place.
  if (!yol) return;
  arsiviAc(*yol);
}

// Both file cells are blanked before unpacking, so a failure cannot leave the names of an earlier
// archive on show. The path stays in the box even then, and cmdBilgileriAl_Click may try the same
// archive again.
void frmNuvexInternetBilgiAl::arsiviAc(const QString& yol) {
  txtDosyaDizini_->setText(yol);
  dosyaTablosu_.setText(1, 2, QString());
  dosyaTablosu_.setText(2, 2, QString());
  WebBordro::CikarmaSonucu r;
  if (!komutlar_.calistir(QStringLiteral("CmdSec_Click"), [&] {
        r = WebBordro::ArsivDosyalariniCikar(yol, durum().ProgramYolu, WebBordro::PersonelArsivUyeleri());
      }))
    return;
  if (!r.mesaj.isEmpty()) mvx::ui::info(r.mesaj, QString(), this);
  // The names are compared exactly, with their capitals. If only Kurumlar.Xml was written, row 1
  // reads "Kurumlar" and row 2 stays blank.
  if (r.yazilanlar.contains(QStringLiteral("Kurumlar.Xml"))) dosyaTablosu_.setText(1, 2, QStringLiteral("Kurumlar"));
  if (r.yazilanlar.contains(QStringLiteral("Personeller.Xml"))) dosyaTablosu_.setText(2, 2, QStringLiteral("Personeller"));
}

void frmNuvexInternetBilgiAl::cmdBilgileriAl_Click() {
  // A click during a run is ignored without a message; the write right is asked for only when
  // nothing is running.
  if (calistirici_->calisiyor() || !davranis_->requireWriteRight()) return;
  mvx::ui::MessageRequest soru;
  soru.text = QStringLiteral("Aktarım İşlemi Başlatılsın mı?\nDevam etmek istediğinizden emin misiniz?");
  soru.title = QStringLiteral("Uyarı");
  soru.icon = mvx::ui::Icon::Warning;
  soru.buttons = mvx::ui::Buttons::OkCancel;
  if (mvx::ui::showMessage(soru, this) != mvx::ui::Answer::Ok) return;
  const QString program = durum().ProgramYolu;
  // A reading uses up the data sets it read: the chosen archive is unpacked again for the next.
  const QString arsiv = txtDosyaDizini_->text().trimmed();
  // The order of the tests matters: unpacking comes last and happens only if a path is set, the
  // file still exists and the data sets are gone. On the first reading after choosing an archive
  // they are normally still there from arsiviAc, and on the second they have been used up. With no
  // path or a missing file the reading goes on without unpacking; only a failed unpacking ends the
  // click.
  if (!arsiv.isEmpty() && QFileInfo(arsiv).isFile() && !WebBordro::PersonelVeriSetleriVar(program) &&
      !komutlar_.calistir(QStringLiteral("cmdBilgileriAl_Click"), [&] {
        WebBordro::ArsivDosyalariniCikar(arsiv, program, WebBordro::PersonelArsivUyeleri());
      }))
    return;
  // If there is no template, an empty string is passed on and the click is not stopped here.
  const QString sablon = WebBordro::WebBordroSablonu(program).value_or(QString());
  // The report is shared because the job and the finishing callback both use it after this method
  // has returned.
  auto rapor = std::make_shared<WebBordro::HazirlikRaporu>();
  mvx::arkaplan::EsZamanliIlerleme* ilerleme = &calistirici_->ilerleme();
  // The job gets copies of the paths and the progress object, but not this form. Everything that
  // touches widgets is in the second function, which runs after the job.
  calistirici_->baslat(
      QStringLiteral("cmdBilgileriAl_Click"),
      [program, sablon, rapor, ilerleme] { *rapor = WebBordro::PersonelBilgileriniHazirla(program, sablon, ilerleme); },
      [this, rapor] {
        using Sonuc = WebBordro::HazirlikRaporu::Sonuc;
        // The list is refreshed before the message box opens, so the new institutions already show
        // behind it. After a failed reading the old list is kept, and the question about missing
        // codes is not asked.
        if (rapor->sonuc == Sonuc::Tamam) kurumlariYukle();
        if (!rapor->mesaj.isEmpty()) {
          mvx::ui::MessageRequest m;
          m.text = rapor->mesaj;
          m.title = rapor->baslik;
          m.icon = rapor->sonuc == Sonuc::Tamam ? mvx::ui::Icon::Information : mvx::ui::Icon::Critical;
          mvx::ui::showMessage(m, this);
        }
        if (rapor->sonuc == Sonuc::Tamam) mebKodlariniSoyle();
      });
}

// Names the institutions in the control data that have no matching MEB code and offers to open the
// screen for entering the codes. It says nothing if the check fails or if there is no such
// institution.
void frmNuvexInternetBilgiAl::mebKodlariniSoyle() {
  QString metin;
  if (!komutlar_.calistir(QStringLiteral("cmdBilgileriAl_Click"), [&] {
        metin = WebBordro::EslesmeyenKurumlarMetni(
            WebBordro::EslesmeyenKurumlar(durum().ProgramYolu, WebBordro::MebKodlari::oku(durum().SabitDb)));
      }) ||
      metin.isEmpty())
    return;
  const QString ekran = QStringLiteral("frmKrmTopluEmailGirisi");
  // Where the code screen is not registered, the user gets the plain note, because the question
  // could not be followed by anything.
  if (!Ekranlar::Kayitli(ekran)) {
    mvx::ui::info(metin, QString(), this);
    return;
  }
  mvx::ui::MessageRequest soru;
  soru.text = metin + QStringLiteral("\n\n\"Kurum Meb Okul Kodu İşleme\" ekranı açılsın mı?");
  soru.icon = mvx::ui::Icon::Question;
  soru.buttons = mvx::ui::Buttons::YesNo;
  soru.defaultAnswer = mvx::ui::Answer::Yes;
  if (mvx::ui::showMessage(soru, this) != mvx::ui::Answer::Yes) return;
  komutlar_.calistir(QStringLiteral("cmdBilgileriAl_Click"), [&] {
    // The value 2 makes frmKrmTopluEmailGirisi edit MEB codes instead of addresses. The list is
    // read again straight after the call, so new codes show up only if they were saved before
    // EkranAc returned. This reading also sets the ticks anew.
    Kabuk::EkranAc(ekran, {{QStringLiteral("bytIslemTipi"), 2}}, haklar_, true, this);
    kurumlariYukle();
  });
}

void frmNuvexInternetBilgiAl::cmdBilgileriKarsilastir_Click() {
  komutlar_.calistir(QStringLiteral("cmdBilgileriKarsilastir_Click"), [this] {
    Kabuk::EkranAc(QStringLiteral("frmInternetPersonelKontrol"), {}, haklar_, false, this);
  });
}

// Switches to the apply panel. The three changes, panel shown, exit button hidden and main panel
// disabled, are undone together in Command1_Click; a new one here needs its counterpart there.
void frmNuvexInternetBilgiAl::cmdAktar_Click() {
  fraBilgiAktar_->show();
  fraBilgiAktar_->raise();
  Cmd_Cikis_->hide();
  anaPanel_->setEnabled(false);
}

void frmNuvexInternetBilgiAl::Command1_Click() {
  // The apply panel must stay while its job runs, so leaving it is refused until the run has
  // ended.
  if (calistirici_->calisiyor()) return;
  fraBilgiAktar_->hide();
  anaPanel_->setEnabled(true);
  Cmd_Cikis_->show();
}

void frmNuvexInternetBilgiAl::Command2_Click() {
  if (calistirici_->calisiyor() || !davranis_->requireWriteRight()) return;
  QList<WebBordro::AktarimKurumu> kurumlar;
  // The ticked rows are copied into plain values on the window's thread, so the job does not
  // depend on the table. With nothing ticked the list is empty and the job still starts.
  for (int satir : secim_.isaretliSatirlar())
    kurumlar << WebBordro::AktarimKurumu{int(kurumTablosu_.text(satir, kNo).trimmed().toLongLong()),
                                         kurumTablosu_.text(satir, kAdi).trimmed(),
                                         kurumTablosu_.text(satir, kKurumId).trimmed().toLongLong()};
  // The period is copied before the job starts; the worker builds its own connections from the
  // copy.
  const Donem donem = durum().donem;
  auto rapor = std::make_shared<WebBordro::AktarimRaporu>();
  mvx::arkaplan::EsZamanliIlerleme* ilerleme = &calistirici_->ilerleme();
  mvx::arkaplan::ArkaPlanIsi* is = &calistirici_->is();
  calistirici_->baslat(
      QStringLiteral("Command2_Click"),
      [donem, kurumlar, rapor, ilerleme, is] {
        // The worker uses connections of its own instead of the window's. They belong to b, which
        // therefore has to live until the transfer has returned.
        mvx::arkaplan::KendiBaglantilari b(donem);
        // A missing payroll database is made on the window's thread, where the opening's hooks run.
        const auto hazirla = [is](const Donem& secili, const MaasHesabi::Kurum& kurum) {
          std::optional<QString> dosya;
          std::exception_ptr hata;
          // dosya and hata are locals written through references and read right after, so the
          // worker has to wait here until the window's thread is done.
          is->arayuzdeCalistir([&] {
            try {
              Donem d = secili;
              // This part runs on the window's thread, so it takes that thread's connection in
              // place of the one the worker opened for itself.
              d.SabitDb = durum().SabitDb;
              dosya = WebBordro::AktarimVeritabaniHazirla(d, kurum);
            } catch (...) {
              // An exception must not escape into the window's event loop. It is stored here and
              // thrown again on the worker below, so the transfer sees it as if hazirla itself had
              // failed.
              hata = std::current_exception();
            }
          });
          if (hata) std::rethrow_exception(hata);
          return dosya;
        };
        *rapor = WebBordro::BilgileriSistemeAktar(b.donem(), kurumlar, hazirla, *ilerleme);
      },
      [this, rapor] {
        mvx::ui::MessageRequest m;
        m.text = rapor->mesaj();
        m.icon = mvx::ui::Icon::Information;
        mvx::ui::showMessage(m, this);
      });
}

// QDialog answers Esc with reject(), which hides the dialog without a close event. Handling the
// key here sends it through close() and so through the check in closeEvent.
void frmNuvexInternetBilgiAl::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Esc leaves the form from either panel, as the exit button does; during a run it stops it.
    if (!calistirici_->durdur()) close();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmNuvexInternetBilgiAl::closeEvent(QCloseEvent* event) {
  // This also covers the title bar's close button. While the runner does not allow closing, the
  // event is ignored, because a running job still uses the progress object that belongs to it.
  if (!calistirici_->kapanabilir()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}
