/*
 * Lets the user tick institutions and payroll kinds, has Eposta::KurumBordrolariniHazirla make the
 * files under the progress frame, and hands the resulting mail rows to a mail window. The sheet
 * inside panel_ is the shared state: KurumYukle fills it, the grid shows it and takes the ticks,
 * and Yazdir_Click reads it row by row. The constructor builds all widgets and wires the buttons,
 * so the later methods rely on the pointers it sets. The approval chooser and the mail window are
 * callbacks that the owner can replace.
 */
#include "exchange/ekran/frmKrmBordroEmail.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "common/ekran/KurumSecimCercevesi.h"
#include "common/ekran/ListeFormu.h"
#include "engine/SecimListeleri.h"
#include "engine/ekran/MotorListeKutulari.h"
#include "exchange/ekran/EpostaKutulari.h"
#include "exchange/ekran/Frm_EMailProperties.h"
#include "exchange/ekran/Frm_TopluEMail.h"
#include "exchange/ekran/PostaFormu.h"
#include "exchange/ekran/frmKrmTopluEmailGirisi.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"
#include "shell/GeciciKlasor.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::Sheet;

using EpostaKutulari::kutu;

frmKrmBordroEmail::frmKrmBordroEmail(const EkranHaklari& haklar, QWidget* sahip) : KurumPostaPenceresi(sahip), haklar_(haklar) {
  setObjectName(kAd);
  setWindowTitle(genelmodule::FormCaption(kBaslik));
  durum().TopluKurumModu = true;  // a form over all institutions; the menu dispatcher clears it

  {
    // Column numbers start at 1, so setMaxCols(kDosya) gives five columns, and row 0 holds the
    // headings. The file column stays hidden and is static text because Yazdir_Click writes it,
    // not the user.
    Sheet& s = panel_.kurumlar();
    s.setMaxCols(kDosya);
    s.setText(0, kEmail, QStringLiteral("e-mail"));
    s.setText(0, kDosya, QStringLiteral("Dosya"));
    s.setFormat(CellRange::column(kDosya), CellFormat::staticText());
    s.setColHidden(kDosya, true);
    s.setColHidden(kEmail, false);  // the addresses the mails go to
    s.setColWidth(kEmail, 28);
  }
  kurum_ = new mvx::liste::KurumSecimCercevesi(panel_.secim(), {}, this);
  kurum_->izgara()->setObjectName(QStringLiteral("vspKurumlar"));
  // Must come after kurum_ is created, since KurumYukle ends by refreshing that frame through the
  // pointer.
  KurumYukle();

  auto* maas = new QGroupBox(QStringLiteral("Maaş Seçenekleri"), this);
  maas->setObjectName(QStringLiteral("fraMaasSecenekleri"));
  new QVBoxLayout(maas);
  Chk_Maas = kutu(maas, QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş Dahil"), true);
  Chk_Kistel = kutu(maas, QStringLiteral("Chk_Kıstel"), QStringLiteral("Kıstel Maaş Dahil"));
  Chk_Terfi = kutu(maas, QStringLiteral("Chk_Terfi"), QStringLiteral("Terfi Dahil"));
  chk_Fark = kutu(maas, QStringLiteral("chk_Fark"), QStringLiteral("Fark Dahil"));
  chk_EkDers = kutu(maas, QStringLiteral("chk_EkDers"), QStringLiteral("Ek Ders Dahil"));
  auto* fark = new QGroupBox(QStringLiteral("Fark Seçenekleri"), this);
  fark->setObjectName(QStringLiteral("fraFarkSecenekleri"));
  new QVBoxLayout(fark);
  Cmb_Fark = new QListWidget(fark);
  Cmb_Fark->setObjectName(QStringLiteral("Cmb_Fark"));
  // In this mode a click toggles one row and leaves the others as they are, so several difference
  // months can be picked without a modifier key.
  Cmb_Fark->setSelectionMode(QAbstractItemView::MultiSelection);
  Cmb_Fark->setMaximumHeight(Cmb_Fark->fontMetrics().height() * 6);
  fark->layout()->addWidget(Cmb_Fark);
  Komut::Calistir(QStringLiteral("frmKrmBordroEmail:FarkAylariniDoldur"),
                  [this] { genelmodule::FarkAylariniDoldur(*Cmb_Fark, durum().donem); });

  Yazdir = mvx::ui::namedButton(this, QStringLiteral("Yazdir"), QStringLiteral("Kurumlara &Email Gönder"));
  cmdOnay = mvx::ui::namedButton(this, QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  Command1 = mvx::ui::namedButton(this, QStringLiteral("Command1"), QStringLiteral("&Kurumlara Email İşleme"));
  cmdEmailOzellikleri =
      mvx::ui::namedButton(this, QStringLiteral("cmdEmailOzellikleri"), QStringLiteral("&Email Özellikleri"));
  Cmd_Cikis = mvx::ui::namedButton(this, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));

  fraIslemEkrani = new mvx::liste::ListeIlerlemeCercevesi(true, this);
  fraIslemEkrani->setObjectName(QStringLiteral("fraIslemEkranı"));

  auto* sag = new QVBoxLayout;
  sag->addWidget(maas);
  sag->addWidget(fark);
  sag->addStretch(1);
  auto* ust = new QHBoxLayout;
  ust->addWidget(kurum_, 3);
  ust->addLayout(sag, 2);
  auto* dugmeler = new QHBoxLayout;
  for (QPushButton* d : {cmdOnay, Command1, cmdEmailOzellikleri}) dugmeler->addWidget(d);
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
  connect(Yazdir, &QPushButton::clicked, this, &frmKrmBordroEmail::Yazdir_Click);
  // onaySecimi_ is empty until setOnaySecimi is called; until then the button does nothing, as
  // calling an empty std::function would throw.
  connect(cmdOnay, &QPushButton::clicked, this, [this] {
    if (onaySecimi_) onaySecimi_(this);
  });
  // The address entry form opens with show(), so this window carries on while it is open, and the
  // form deletes itself on closing. Its Kaydedildi signal reloads the institutions, so addresses
  // saved there reach the grid without reopening this window.
  connect(Command1, &QPushButton::clicked, this, [this] {
    auto* f = new frmKrmTopluEmailGirisi(0, haklar_, this);
    f->setAttribute(Qt::WA_DeleteOnClose);
    connect(f, &frmKrmTopluEmailGirisi::Kaydedildi, this, &frmKrmBordroEmail::KurumYukle);
    f->show();
  });
  connect(cmdEmailOzellikleri, &QPushButton::clicked, this, [this] { Frm_EMailProperties::Goster(haklar_, this); });
  connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::close);
  // Default mail window; setPostaGosterici replaces it. The lambda captures this, which is sound
  // because it is stored in a member of the same object.
  postaGosterici_ = [this](const QList<Banka::EPostaAlicisi>& alicilar, QWidget* s) {
    Frm_TopluEMail::Goster(alicilar, haklar_, s);
  };
}

frmKrmBordroEmail::~frmKrmBordroEmail() = default;

// Loads the institutions from SabitDb into the panel's sheet, then redraws the view from it. Keep
// that order, or the view shows the rows from before the load. It runs once in the constructor and
// again after each save in the address entry form.
void frmKrmBordroEmail::KurumYukle() {
  Komut::Calistir(QStringLiteral("frmKrmBordroEmail:KurumYukle"), [this] { panel_.KurumYukle(durum().SabitDb); });
  kurum_->yenile();
}

// Collects the ticks into plain values first, runs the preparation on them, then reports and opens
// the mail window. Only a stopped run ends the method early.
void frmKrmBordroEmail::Yazdir_Click() {
  Eposta::BordroPostaSecenekleri s;
  s.maas = Chk_Maas->isChecked();
  s.kistel = Chk_Kistel->isChecked();
  s.terfi = Chk_Terfi->isChecked();
  s.fark = chk_Fark->isChecked();
  // The selected months are passed on even when chk_Fark is unticked; s.fark travels separately,
  // and nothing here ties the two together.
  for (int i = 0; i < Cmb_Fark->count(); ++i)
    if (Cmb_Fark->item(i)->isSelected()) s.farkNolari << genelmodule::FarkAyiNo(Cmb_Fark->item(i)->text());
  s.ekDers = chk_EkDers->isChecked();
  QList<Eposta::KurumPostasi> kurumlar;
  Sheet& g = panel_.kurumlar();
  // Row 0 is the heading, so data runs from 1 to maxRows() inclusive. A row counts as ticked only
  // if its trimmed text is exactly "1". Rows with an empty address are not filtered out here.
  for (int r = 1; r <= g.maxRows(); ++r)
    if (g.text(r, kSec).trimmed() == QStringLiteral("1")) {
      const int no = g.text(r, kNo).trimmed().toInt();
      kurumlar.append({no, g.text(r, kAdi), g.text(r, kEmail), panel_.secim().kurumKimligi(no)});
    }
  // A folder given by setKlasor is used as it stands; the KurumBordrolari subfolder is added only
  // to the default temporary folder. The same value must serve the run and the file names worked
  // out below, or no path would match.
  const QString klasor =
      klasor_.isEmpty() ? QDir(Kabuk::GeciciKlasor()).filePath(QStringLiteral("KurumBordrolari")) : klasor_;
  Eposta::PostaHazirligi sonuc;
  // The lambda fills the local sonuc by reference and the next statement reads it, so calistir has
  // to finish the work before it returns.
  fraIslemEkrani->calistir(Yazdir, [&] {
    sonuc = Eposta::KurumBordrolariniHazirla(durum().donem, kurumlar, s, klasor, *fraIslemEkrani);
    return true;
  });
  // Leaves before the grid, the warnings and the mail window are touched, so a stopped run changes
  // nothing on this form.
  if (sonuc.iptalEdildi) return;
  for (int r = 1; r <= g.maxRows(); ++r) {
    // The path is worked out again from the institution number and kept only if the run lists it
    // as made. With five institutions, three ticked and two files made, two rows get a path and
    // three get an empty text.
    const QString dosya = Eposta::bordroDosyasi(klasor, g.text(r, kNo).trimmed().toInt());
    g.setText(r, kDosya, sonuc.dosyalar.contains(dosya) ? dosya : QString());
  }
  PostaFormu::notlariUyar(this, QStringLiteral("Aşağıdaki kurumlara e-posta gönderilmeyecek:\n"), sonuc.gonderilmeyenler,
                          QStringLiteral("Aşağıdaki kurumlar işlenemedi:\n"), sonuc.atlananKurumlar);
  // The rows are handed over even if the list is empty; only a missing callback prevents the call.
  if (postaGosterici_) postaGosterici_(sonuc.alicilar, this);
  // The paths stand in the grid only while the callback runs; clearing them keeps one run's files
  // from showing in the next.
  for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, kDosya, QString());
}
