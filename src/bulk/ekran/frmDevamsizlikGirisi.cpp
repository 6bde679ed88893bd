/*
 * Lets the user enter one absence code per person and day of the insurance month, saves the codes
 * and prints them as a list. The calendar is loaded first, because it decides which day columns
 * are open and is passed on when the people are listed. From then on the sheet is the working
 * copy: edits mark it changed and recount the row, and both saving and printing read from it.
 * Three flags coordinate the events: one mutes the screen's own writes, one remembers unsaved
 * edits, and one marks the save question as open so that focus changes do not raise it again.
 */
#include "bulk/ekran/frmDevamsizlikGirisi.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "bulk/ekran/TopluEkranOrtak.h"
#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/ekran/CakismaSorusu.h"
#include "common/ekran/Komut.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/LetterTabBar.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/ModalDialogs.h"
#include "shell/AyDegisimi.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using namespace Devamsizlik;

// The sheet starts with no rows and sGrup as its last column; the headers of the day columns come
// from Takvim_Yukle and the rows from PersonelListele.
frmDevamsizlikGirisi::frmDevamsizlikGirisi(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar), tablo_(0, sGrup) {
  setObjectName(kAd);
  Kabuk::AyaBagli(this);

  auto* tab = new mvx::ui::LetterTabBar(this);
  tab->setObjectName(QStringLiteral("TabStrip1"));
  Sp_Personnel_ = new mvx::grid::GridView(this);
  Sp_Personnel_->setObjectName(QStringLiteral("Sp_Personnel"));
  Sp_Personnel_->setSheet(&tablo_);
  Sp_Personnel_->setVisibleRowsHint(14);
  TopluEkran::Basliklar(tablo_, {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("TC. Kimlik No")});
  tablo_.setText(0, sSayi, QStringLiteral("Gün"));
  tablo_.setFormat(CellRange::column(sNo), CellFormat::integer());
  tablo_.setLocked(CellRange::columns(sNo, sTcKimlikNo), true);
  // The day total is calculated by GunSayisiYaz from the row's codes, so it is closed to typing.
  tablo_.setLocked(CellRange::column(sSayi), true);
  for (int c : {4, 5, int(sGrup)}) tablo_.setColHidden(c, true);
  tablo_.setFormat(CellRange::columns(sIlkGun, sSonGun), CellFormat::combo(Kodlar()).aligned(Qt::AlignCenter));
  tablo_.setColWidth(sAdSoyad, 24);
  tablo_.setColWidth(sTcKimlikNo, 12);
  for (int c = sIlkGun; c <= sSonGun; ++c) tablo_.setColWidth(c, 4.5);
  tablo_.setColWidth(sSayi, 4);

  auto* fraTarih = new QGroupBox(QString(), this);
  fraTarih->setObjectName(QStringLiteral("fraTarihler"));
  auto* tf = new QFormLayout(fraTarih);
  auto tarih = [&](const QString& ad, const QString& etiket) {
    auto* t = new mvx::ui::MaskedDateEdit(fraTarih);
    t->setObjectName(ad);
    // The sample text has one digit more than a dd.MM.yyyy date, which leaves room so that the
    // last digit is not cut off.
    t->setMinimumWidth(t->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 14);
    tf->addRow(etiket, t);
    return t;
  };
  TXT_BASLAMA_TARIHI_ = tarih(QStringLiteral("TXT_BASLAMA_TARIHI"), QStringLiteral(" Başlama Tarihi"));
  TXT_BITIS_TARIHI_ = tarih(QStringLiteral("TXT_BITIS_TARIHI"), QStringLiteral(" Bitiş Tarihi"));
  TXT_LISTE_TARIHI_ = tarih(QStringLiteral("TXT_LISTE_TARIHI"), QStringLiteral("Liste Tarihi"));
  // Both dates come from the insurance calendar and are rewritten at each Takvim_Yukle; printing
  // reads them from takvim_, not from these boxes.
  TXT_BASLAMA_TARIHI_->setReadOnly(true);
  TXT_BITIS_TARIHI_->setReadOnly(true);
  TXT_LISTE_TARIHI_->setDate(QDate::currentDate());

  auto* fraKodlar = new QGroupBox(QString(), this);
  fraKodlar->setObjectName(QStringLiteral("fraKodlar"));
  auto* kd = new QVBoxLayout(fraKodlar);
  for (const char16_t* satir : {u"  D-Devamsız           S-Sağlık Sorunu", u"  M-Mazeret İzni     Ü-Ücretsiz İzin     İ-İş Kazası"})
    kd->addWidget(new QLabel(QString::fromUtf16(satir), fraKodlar));
  CHK_DEVAMSIZLIGI_OLMAYAN_CIKMASIN_ = new QCheckBox(QStringLiteral("Listeye Devamsızlığı Olmayanlar Çıkmasın"), this);
  CHK_DEVAMSIZLIGI_OLMAYAN_CIKMASIN_->setObjectName(QStringLiteral("CHK_DEVAMSIZLIGI_OLMAYAN_CIKMASIN"));

  auto dugme = [this](const QString& ad, const QString& yazi) {
    auto* b = new QPushButton(yazi, this);
    b->setObjectName(ad);
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* kaydet = dugme(QStringLiteral("CmdKaydet"), QStringLiteral("Ka&yıt (F2)"));
  QPushButton* parametre = dugme(QStringLiteral("Cmd_Hsp_Parametre"), QStringLiteral("Hesaplama Parametre"));
  QPushButton* yazdir = dugme(QStringLiteral("Yazdir"), QStringLiteral("&Liste Al"));
  QPushButton* onay = dugme(QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  QPushButton* cikis = dugme(QStringLiteral("CmdExit"), QStringLiteral("Çı&kış (ESC)"));
  // The button opens a screen by its registered name, so it is disabled when no screen is
  // registered under that name.
  parametre->setEnabled(Ekranlar::Kayitli(QStringLiteral("Frm_Hesaplama_Prmtr")));

  auto* alt = new QHBoxLayout;
  alt->addWidget(fraTarih);
  alt->addWidget(fraKodlar);
  auto* secenek = new QVBoxLayout;
  secenek->addWidget(CHK_DEVAMSIZLIGI_OLMAYAN_CIKMASIN_);
  secenek->addStretch(1);
  alt->addLayout(secenek);
  alt->addStretch(1);
  auto* dugmeler = new QGridLayout;
  dugmeler->addWidget(kaydet, 0, 0);
  dugmeler->addWidget(parametre, 0, 1);
  dugmeler->addWidget(onay, 1, 0);
  dugmeler->addWidget(yazdir, 1, 1);
  dugmeler->addWidget(cikis, 2, 1);
  alt->addLayout(dugmeler);
  auto* duzen = new QVBoxLayout(this);
  duzen->addWidget(tab);
  duzen->addWidget(Sp_Personnel_, 1);
  duzen->addLayout(alt);

  auto* davranis = new mvx::ui::FormBehavior(this);
  davranis->setWriteRight(haklar_.yazma);
  davranis->bindKey(QKeyCombination(Qt::Key_F2), kaydet);
  davranis->bindKey(QKeyCombination(Qt::Key_Escape), cikis);

  connect(tab, &mvx::ui::LetterTabBar::letterChosen, this, [this](const QString& harf) { PersonelListele(harf); });
  connect(kaydet, &QPushButton::clicked, this, [this] { DevamsizlikKaydet(); });
  connect(yazdir, &QPushButton::clicked, this, &frmDevamsizlikGirisi::Yazdir_Click);
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);
  const auto onaySecimi = OnaySecimiAc(kAd, haklar_);
  connect(onay, &QPushButton::clicked, this, [this, onaySecimi] { onaySecimi(this); });
  connect(parametre, &QPushButton::clicked, this, [this] {
    // The caller owns what Uret returns. A dialog is run modally and then deleted; anything else
    // is deleted unseen, and deleting a null pointer does nothing.
    QWidget* ekran = Ekranlar::Uret({QStringLiteral("Frm_Hesaplama_Prmtr"), {}, haklar_, this});
    if (auto* dlg = qobject_cast<QDialog*>(ekran)) {
      mvx::ui::execModal(*dlg);
      delete dlg;
    } else {
      delete ekran;
    }
    // Reloaded however the parameter screen was closed, so that the dates, headers and locked
    // columns follow the calendar as it now stands.
    Takvim_Yukle();
  });
  connect(Sp_Personnel_, &mvx::grid::GridView::cellClicked, this, [this](int col, int row) {
    // Row 0 is the header: a click there sorts the people by that column, while a click on a
    // person's row leaves the order alone.
    if (row == 0 && col >= sNo && col <= sSayi) tablo_.sortRows({{col, Qt::AscendingOrder}});
  });
  // A changed day marks the grid changed and recounts its row.
  connect(&tablo_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& a, const QModelIndex& b) {
    // Filling the grid, writing the headers and the recount below also change the sheet. Without
    // this test they would count as user edits, and the recount would call itself again.
    if (yaziyor_) return;
    // Model indexes start at 0 and sheet columns at 1, hence the + 1: model column 6 is sheet
    // column 7. Changes that lie wholly outside the day columns are ignored.
    if (b.column() + 1 < sIlkGun || a.column() + 1 > sSonGun) return;
    degisti_ = true;
    yaziyor_ = true;
    // A change can span several rows, for example after a paste: model rows 2 to 4 are recounted
    // as sheet rows 3 to 5.
    for (int r = a.row() + 1; r <= b.row() + 1; ++r) GunSayisiYaz(tablo_, r);
    yaziyor_ = false;
  });
  // Going from the grid to another control of the screen asks to save the changes (not when the
  // save button itself takes the focus: it saves).
  odakBaglantisi_ = connect(qApp, &QApplication::focusChanged, this, [this, kaydet](QWidget* eski, QWidget* yeni) {
    // An open cell editor is a child of the grid, so moving into it does not count as leaving. The
    // isAncestorOf test below also drops focus that goes to another window, such as a message box,
    // and a null target means that the application itself lost the focus.
    const auto icinde = [this](QWidget* w) { return w && (w == Sp_Personnel_ || Sp_Personnel_->isAncestorOf(w)); };
    if (icinde(eski) && yeni && yeni != kaydet && !icinde(yeni) && isAncestorOf(yeni)) IzgaradanCikis();
  });

  // The order matters: PersonelListele hands takvim_ on, so the calendar has to be read before the
  // first listing.
  Komut::Calistir(kAd + QStringLiteral(":Form:Load"), [this] {
    Takvim_Yukle();
    PersonelListele();
  }, Komut::HataDavranisi::Uyari, this);
  davranis->centerOverMainWindow();
}

frmDevamsizlikGirisi::~frmDevamsizlikGirisi() {
  // The focus moves while the window goes: the grid-leaving check must not run on a screen being
  // destroyed.
  disconnect(odakBaglantisi_);
}

void frmDevamsizlikGirisi::changeEvent(QEvent* olay) {
  QDialog::changeEvent(olay);
  if (olay->type() != QEvent::ActivationChange) return;
  if (!isActiveWindow()) {
    // The question box deactivates this window while soruyor_ is set, and that is remembered for
    // the next activation. A deactivation for another reason stores false, so coming back then
    // does focus the grid.
    soruKapaniyor_ = soruyor_;
    return;
  }
  // Reads and resets the mark in one step, so it suppresses one activation only. Without it the
  // focus would jump back to the grid after the question, away from the control the user was going
  // to.
  if (std::exchange(soruKapaniyor_, false)) return;
  Sp_Personnel_->setFocus();
}

void frmDevamsizlikGirisi::Takvim_Yukle() {
  takvim_ = TakvimYukle(durum().donem);
  TXT_BASLAMA_TARIHI_->setDate(takvim_.baslangic);
  TXT_BITIS_TARIHI_->setDate(takvim_.bitis);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("PERSONEL DEVAMSIZLIK GİRİŞİ")) +
                 QStringLiteral("        ( İŞLEM YAPILACAK GÜN ARALIĞI : %1 - %2 )")
                     .arg(takvim_.baslangic.toString(QStringLiteral("dd.MM.yyyy")), takvim_.bitis.toString(QStringLiteral("dd.MM.yyyy"))));
  // Muted because the header and lock changes below are the screen's own and must not set
  // degisti_.
  yaziyor_ = true;
  for (int i = 0; i < 31; ++i) {
    const QDate& g = takvim_.gunler[size_t(i)];
    const int c = sIlkGun + i;
    tablo_.setText(0, c, GunBasligi(g));
    // Written for valid days too, so that a column locked under an earlier calendar opens again
    // when its day exists in the new one.
    tablo_.setLocked(CellRange::column(c), !g.isValid());
    // Qt counts weekdays from Monday as 1, so 6 is Saturday and 7 is Sunday. Other days get an
    // invalid QColor, which carries no colour of its own and replaces the one an earlier calendar
    // left.
    const QColor haftaSonu = !g.isValid()          ? QColor()
                             : g.dayOfWeek() == 6 ? QColor(245, 245, 180)
                             : g.dayOfWeek() == 7 ? QColor(15, 240, 250)
                                                  : QColor();
    // A weekend column is painted whole, its header too.
    tablo_.setBackColor(CellRange::column(c), g.isValid() ? haftaSonu : tablo_.lockedBackColor());
    tablo_.setHeaderBackColor(c, haftaSonu);
  }
  yaziyor_ = false;
}

void frmDevamsizlikGirisi::PersonelListele(const QString& harf) {
  harf_ = harf;
  // The people are read into a local list first, so a failed read leaves the grid and its unsaved
  // changes as they were.
  QList<Kisi> kisiler;
  if (!Komut::Calistir(kAd + QStringLiteral(":PersonelListele"),
                       [&] { kisiler = Devamsizlik::PersonelListele(durum().donem, takvim_, harf); },
                       Komut::HataDavranisi::Uyari, this))
    return;
  mvx::ui::BusyCursor kum;
  yaziyor_ = true;
  TabloyuDoldur(tablo_, kisiler);
  yaziyor_ = false;
  // The rows have just been replaced by what was read, so there is no edit left to ask about.
  degisti_ = false;
}

bool frmDevamsizlikGirisi::DevamsizlikKaydet() {
  if (!haklar_.yazma) {
    TopluEkran::YetkiYok(this);
    return false;
  }
  Devamsizlik::KayitSonucu sonuc;
  {
    // The inner block ends the busy cursor before the result note appears. When the save fails the
    // function leaves with degisti_ still set, so the edits remain marked as unsaved.
    mvx::ui::BusyCursor kum;
    if (!Komut::Calistir(kAd + QStringLiteral(":DevamsizlikKaydet"),
                         [&] { sonuc = Devamsizlik::DevamsizlikKaydet(durum().donem, tablo_); },
                         Komut::HataDavranisi::Uyari, this))
      return false;
  }
  degisti_ = false;
  Cakisma::KayitNotuGoster(this, windowTitle(),
                           QStringLiteral("%1 personelin devamsızlık bilgileri kaydedildi.").arg(sonuc.yazilan),
                           sonuc.yazilamayanlar);
  return true;
}

void frmDevamsizlikGirisi::IzgaradanCikis() {
  if (!degisti_ || soruyor_) return;
  // Set before the box opens, because the box itself moves the focus and would otherwise bring the
  // question up a second time. It stays set during the save, so the messages shown there are
  // covered as well.
  soruyor_ = true;
  const auto cevap = mvx::ui::showMessage(
      {QStringLiteral("DEĞİŞİKLİKLER YAPILMIŞ.\n\nYAPILAN DEĞİŞİKLİKLERİ \n\nKAYDETMEK İSTİYOR MUSUNUZ?\n\n"), QStringLiteral("UYARI"),
       mvx::ui::Icon::Critical, mvx::ui::Buttons::YesNo, mvx::ui::Answer::Yes},
      this);
  // Any answer but Yes leaves degisti_ set, so the next move out of the grid asks again.
  if (cevap == mvx::ui::Answer::Yes) DevamsizlikKaydet();
  soruyor_ = false;
}

void frmDevamsizlikGirisi::Yazdir_Click() {
  std::unique_ptr<rpt::Report> r;
  if (!Komut::Calistir(kAd + QStringLiteral(":Yazdir"), [&] {
        const mvx::liste::OnayMetinleri onaylar =
            mvx::liste::ListeBilgisi::onaylariYukle(durum().SabitDb, durum().BordroDb, kAd, durum().AktifAy);
        // The list is built from the sheet, so codes that have not been saved yet are printed too.
        r = ArDevamsizlikListesi(durum().donem, tablo_,
                                 {CHK_DEVAMSIZLIGI_OLMAYAN_CIKMASIN_->isChecked(), takvim_.baslangic, takvim_.bitis}, onaylar);
      }, Komut::HataDavranisi::Uyari, this))
    return;
  if (onizleyici)
    onizleyici(std::move(r));
  else
    rpt::ReportViewer::showReport(std::move(r), this);
}
