/*
 * Builds a dialog with two tick lists, institutions and unions, and turns the choice into mail
 * rows. The constructor lays out the window, fills both lists from the database in durum().SabitDb
 * and sets a default receiver for the mail rows. A click on Yazdir collects the ticked unions from
 * the sheet, has Eposta::SendikaListeleriniHazirla make their files under the progress frame and
 * hands the recipients to postaGosterici_. The union sheet carries the choice from loading to
 * sending, so SendikaYukle and Yazdir_Click must agree on what its columns hold.
 */
#include "exchange/ekran/frmKrmSendikaEmail.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ListeBilgileri.h"
#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "common/ekran/KurumSecimCercevesi.h"
#include "common/ekran/ListeFormu.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include "exchange/EpostaSendika.h"
#include "exchange/ekran/Frm_EMailProperties.h"
#include "exchange/ekran/Frm_TopluEMail.h"
#include "exchange/ekran/PostaFormu.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/ProgressPicture.h"
#include "shell/GeciciKlasor.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;

frmKrmSendikaEmail::frmKrmSendikaEmail(const EkranHaklari& haklar, QWidget* sahip)
    : KurumPostaPenceresi(sahip), haklar_(haklar), sendikalar_(std::make_unique<Sheet>()) {
  setObjectName(kAd);
  setWindowTitle(genelmodule::FormCaption(kBaslik));
  durum().TopluKurumModu = true;  // a form over all institutions; the menu dispatcher clears it

  // Institutions: number, name, tick (no address column).
  Komut::Calistir(QStringLiteral("frmKrmSendikaEmail:KurumYukle"),
                  [this] { liste_.kurumSecimi().KurumYukle(durum().SabitDb, false); });
  mvx::liste::KurumSecimAyarlari ka;
  kurum_ = new mvx::liste::KurumSecimCercevesi(liste_.kurumSecimi().secim(), ka, this);
  kurum_->izgara()->setObjectName(QStringLiteral("vspKurumlar"));
  liste_.kurumSecimi().kurumlar().setColHidden(IcraListeleri::KurumSecimi::kEmail, true);
  kurum_->yenile();

  // Options of the union list.
  MaasSecenekKutulari::Kutular kutular;
  kutular.kistelYazisi = QStringLiteral("Kıstel Maaş Dahil");
  kutular.tekCerceve = true;
  // The boxes are built on liste_.kaynak(), part of the same list object that Yazdir_Click hands
  // to the preparation. That is why the click calls kaynak->oku() before it does anything else.
  kaynak = new MaasSecenekKutulari(this, durum().donem, liste_.kaynak(), kutular);

  // Unions: code, name, tick, address, the file of the run.
  auto* fraSendika = new QGroupBox(QStringLiteral("Sendika Seçimi"), this);
  fraSendika->setObjectName(QStringLiteral("fraSendikaSecimi"));
  vspSecim_ = new GridView(fraSendika);
  vspSecim_->setObjectName(QStringLiteral("vspSecim"));
  vspSecim_->setVisibleRowsHint(5);
  sendikaSecimi_ = std::make_unique<mvx::liste::ListeSecimi>(*sendikalar_, kSec);
  sendikaSecimi_->setSiralanabilirSonSutun(kDosya);
  {
    Sheet& s = *sendikalar_;
    // The batch ends with this block, before the grid is bound to the sheet below.
    Sheet::UpdateBatch toplu(s);
    s.setMaxCols(kDosya);
    s.setTexts(0, kKodu,
               {QStringLiteral("Kodu"), QStringLiteral("Sendika Adı"), QStringLiteral("Seç"), QStringLiteral("email"),
                QStringLiteral("Dosya")});
    s.setFormat(CellRange::column(kKodu), CellFormat::staticText().aligned(Qt::AlignRight));
    for (int c : {int(kAdi), int(kEmail), int(kDosya)}) s.setFormat(CellRange::column(c), CellFormat::staticText());
    s.setColWidth(kKodu, 6);
    s.setColWidth(kAdi, 30);
    s.setColWidth(kSec, 4);
    s.setColWidth(kEmail, 28);
    // The path column is for the program, not the user: it is filled just before the mail rows are
    // handed over and emptied right after.
    s.setColHidden(kDosya, true);
  }
  new mvx::liste::ListeSecimBaglayici(vspSecim_, *sendikaSecimi_);
  (new QVBoxLayout(fraSendika))->addWidget(vspSecim_);
  // Rows are added through sendikaSecimi_ and written to columns set up above, so loading has to
  // come after both.
  SendikaYukle();

  Yazdir = mvx::ui::namedButton(this, QStringLiteral("Yazdir"), QStringLiteral("Sendikalara &Email Gönder"));
  cmdOnay = mvx::ui::namedButton(this, QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  cmdEmailOzellikleri =
      mvx::ui::namedButton(this, QStringLiteral("cmdEmailOzellikleri"), QStringLiteral("&Email Özellikleri"));
  Cmd_Cikis = mvx::ui::namedButton(this, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));

  // Progress: the union bar over the list's institution and person bars.
  fraIslemEkrani = new mvx::liste::ListeIlerlemeCercevesi(true, this);
  fraIslemEkrani->setObjectName(QStringLiteral("fraIslemEkranı"));
  // The label and the picture are still null here and are set by this call. The progress callback
  // in Yazdir_Click uses both without a check, so this must run before the first click.
  PostaFormu::ustIlerlemeEkle(fraIslemEkrani, lblSendikaIsmi, QStringLiteral("lblSendikaIsmi"),
                              QStringLiteral("Sendika Bilgisi"), PicSendikaStatus, QStringLiteral("PicSendikaStatus"));

  auto* sag = new QVBoxLayout;
  for (QWidget* c : kaynak->cerceveler()) sag->addWidget(c);
  sag->addWidget(fraSendika, 1);
  auto* ust = new QHBoxLayout;
  ust->addWidget(kurum_, 3);
  ust->addLayout(sag, 2);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(cmdOnay);
  dugmeler->addWidget(cmdEmailOzellikleri);
  dugmeler->addStretch(1);
  dugmeler->addWidget(Yazdir);
  dugmeler->addWidget(Cmd_Cikis);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust, 1);
  ana->addWidget(fraIslemEkrani);
  ana->addLayout(dugmeler);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindCaptionKeys();
  davranis_->bindKey(Qt::Key_F7, Yazdir);
  connect(Yazdir, &QPushButton::clicked, this, &frmKrmSendikaEmail::Yazdir_Click);
  // The function is looked up at the click, so setOnaySecimi may be called after construction;
  // until then the button does nothing.
  connect(cmdOnay, &QPushButton::clicked, this, [this] {
    if (onaySecimi_) onaySecimi_(this);
  });
  connect(cmdEmailOzellikleri, &QPushButton::clicked, this,
          [this] { Frm_EMailProperties::Goster(haklar_, this); });
  connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::close);
  // This is the default receiver; setPostaGosterici replaces it. If an empty function is set, the
  // files are still prepared but no window follows.
  postaGosterici_ = [this](const QList<Banka::EPostaAlicisi>& alicilar, QWidget* sahip) {
    Frm_TopluEMail::Goster(alicilar, haklar_, sahip);
  };
}

// Members such as the sheet are destroyed before QWidget deletes the child grid. Cutting the
// grid's connections to this form first keeps a late signal from running code on members that are
// gone.
frmKrmSendikaEmail::~frmKrmSendikaEmail() { vspSecim_->disconnect(this); }

Sheet& frmKrmSendikaEmail::vspSecim() const { return *sendikalar_; }

void frmKrmSendikaEmail::SendikaYukle() {
  Komut::Calistir(QStringLiteral("frmKrmSendikaEmail:SendikaYukle"), [this] {
    liste_.sendikaSecimi().SendikaYukle(durum().SabitDb);
    Sheet& s = *sendikalar_;
    Sheet::UpdateBatch toplu(s);
    // Emptying the sheet first keeps a second load from doubling the rows. Ticks changed by the
    // user are lost, as each union is added again with satirEkle(true).
    s.setMaxRows(0);
    for (const Eposta::SendikaPostasi& p : Eposta::SendikaPostalari(durum().SabitDb)) {
      const int r = sendikaSecimi_->satirEkle(true);
      s.setText(r, kKodu, QString::number(p.kod));
      s.setText(r, kAdi, p.ad);
      s.setText(r, kEmail, p.adres);
    }
    // At least five rows; the empty ones take no tick and are never processed.
    while (s.maxRows() < 5) {
      // With three unions this runs twice and adds rows 4 and 5; with seven it does not run. The
      // code cell stays empty, which is how Yazdir_Click recognises a filler row.
      const int r = sendikaSecimi_->satirEkle(false);
      s.setFormat(CellRange::cell(r, kSec), CellFormat::staticText());
      s.setText(r, kSec, QString());
      s.setLocked(CellRange::cell(r, kSec), true);
    }
  });
}

void frmKrmSendikaEmail::Yazdir_Click() {
  kaynak->oku();
  QList<Eposta::SendikaPostasi> sendikalar;
  Sheet& s = *sendikalar_;
  for (int r = 1; r <= s.maxRows(); ++r) {
    // Two tests are needed: the tick must read "1", and the code must be filled in. If no row
    // passes, the preparation is still called, with an empty list.
    if (s.text(r, kSec).trimmed() != QStringLiteral("1") || s.text(r, kKodu).trimmed().isEmpty()) continue;
    sendikalar.append({s.text(r, kKodu).toInt(), s.text(r, kAdi), s.text(r, kEmail)});
  }
  // The same folder value is used again after the run to rebuild each union's path, so it is fixed
  // once here.
  const QString klasor = klasor_.isEmpty() ? Kabuk::GeciciKlasor() : klasor_;
  const int nusha = mvx::liste::ListeBilgisi::nushaSayisiOku(durum().SabitDb, SendikaListeleri::KrmSendikaListesi::kListeAdi);
  Eposta::PostaHazirligi sonuc;
  // The work writes to sonuc and reads the other locals by reference, and sonuc is used right
  // after the call, so calistir must not return before the work has ended.
  fraIslemEkrani->calistir(Yazdir, [&] {
    sonuc = Eposta::SendikaListeleriniHazirla(durum().donem, liste_, sendikalar, nusha, klasor, *fraIslemEkrani,
                                              [this](const QString& metin, double oran) {
                                                lblSendikaIsmi->setText(metin);
                                                PicSendikaStatus->drawProgress(oran);
                                              });
    return true;
  });
  // A stopped run ends here, before paths, notes or the mail window.
  if (sonuc.iptalEdildi) return;
  for (int r = 1; r <= s.maxRows(); ++r) {
    const int kod = s.text(r, kKodu).toInt();
    const QString dosya = Eposta::sendikaDosyasi(klasor, kod);
    // A path is entered only if the run reports that file. The empty-code test matters because
    // toInt() makes 0 of an empty cell, so a filler row would otherwise be looked up as union 0.
    s.setText(r, kDosya, s.text(r, kKodu).isEmpty() || !sonuc.dosyalar.contains(dosya) ? QString() : dosya);
  }
  PostaFormu::notlariUyar(this, QStringLiteral("Aşağıdaki sendikalara e-posta gönderilmeyecek:\n"), sonuc.gonderilmeyenler,
                          QStringLiteral("Aşağıdaki kurumlar listeye alınamadı:\n"), sonuc.atlananKurumlar);
  if (postaGosterici_) postaGosterici_(sonuc.alicilar, this);
  // The paths are valid for one hand-over only; clearing them keeps the next run from starting
  // with old ones.
  for (int r = 1; r <= s.maxRows(); ++r) s.setText(r, kDosya, QString());
}
