/*
 * Prints the delivery list of accrual documents, either worked out from the ticked persons or
 * taken from lines the user has typed or changed. Ac() builds the form, loads it and returns it
 * when loading succeeded. TahakkukEvraki() turns the person grid and the options into lines,
 * copies them to the free document's grid and prints them; SerbestYazdir() builds its lines from
 * that grid instead. Both end in yazdir(). The main frames are disabled while the free document is
 * open.
 */
#include "vouchers/ekran/Form_Tahakkuk_Evraki_Teslim_Ayrinti.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QIntValidator>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "engine/SecimListeleri.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/WindowPlacement.h"

using namespace EkranOrtak;
using namespace TahakkukEvraki;
namespace ui = mvx::ui;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::Sheet;

// Construction and loading are two steps, so that an error in yukle() can be reported and the form
// dropped. The message hangs on parent, as the form itself is about to go. A returned form belongs
// to parent, or to the caller when parent is null.
Form_Tahakkuk_Evraki_Teslim_Ayrinti* Form_Tahakkuk_Evraki_Teslim_Ayrinti::Ac(const EkranHaklari& haklar, QWidget* parent) {
  auto* f = new Form_Tahakkuk_Evraki_Teslim_Ayrinti(haklar, parent);
  // A load error is reported and only this form closes.
  if (!Komut::Calistir(QStringLiteral("Form:Load"), [f] { f->yukle(); }, Komut::HataDavranisi::Uyari, parent)) {
    delete f;
    return nullptr;
  }
  return f;
}

// Builds the widgets but loads no data into them; that is left to yukle(), which Ac() calls next.
// olustur() has to run before FormBehavior is set up on the form.
Form_Tahakkuk_Evraki_Teslim_Ayrinti::Form_Tahakkuk_Evraki_Teslim_Ayrinti(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar), donem_(durum().donem) {
  setObjectName(QStringLiteral("Form_Tahakkuk_Evraki_Teslim_Ayrinti"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("TAHAKKUK EVRAKI TESLİM LİSTESİ")));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setWindowState(Qt::WindowMaximized);
  olustur();
  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->setFocusColourEnabled(true);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->centerOverMainWindow();
}

void Form_Tahakkuk_Evraki_Teslim_Ayrinti::olustur() {
  // The main frames sit in a widget of their own, so one setEnabled() call can lock them. The free
  // document's panel is a child of the form instead, because a disabled parent would lock it too.
  anaCerceveler_ = new QWidget(this);
  auto* ana = new QVBoxLayout(anaCerceveler_);
  ana->setContentsMargins(0, 0, 0, 0);

  QGroupBox* personel = Cerceve(anaCerceveler_, QStringLiteral("fraPersonel"), QStringLiteral("Personel Seçimi"));
  auto* lp = new QVBoxLayout(personel);
  Sp_Personel = new mvx::grid::GridView(personel);
  Sp_Personel->setObjectName(QStringLiteral("Sp_Personel"));
  Sheet& s = Sp_Personel->sheet();
  // sUcretli is the last column, so it doubles as the column count. The captions must keep the
  // order of the column constants.
  s.setMaxCols(sUcretli);
  s.setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Seç"), QStringLiteral("personel no"),
                    QStringLiteral("vergi no"), QStringLiteral("soyad ad"), QStringLiteral("Görev Yeri                    "),
                    QStringLiteral("banka adı"), QStringLiteral("hesap no"), QStringLiteral("perucretli")});
  s.setFormat(CellRange::column(sSec), CellFormat::check());
  s.setFormat(CellRange::column(sNoSayi), CellFormat::integer());
  s.setFormat(CellRange::column(sUcretli), CellFormat::integer());
  // The hidden columns still serve as sort keys: sSoyadAd, for one, lets the rows be sorted by
  // surname while the visible name column starts with the first name.
  for (int c = sNoSayi; c <= sUcretli; ++c) s.setColHidden(c, true);
  for (int c : {sNo, sAdSoyad}) s.setLocked(CellRange::column(c), true);
  s.setFormat(CellRange::column(sNo), CellFormat::edit().aligned(Qt::AlignRight));
  Sp_Personel->setVisibleRowsHint(10);
  lp->addWidget(Sp_Personel);
  QPushButton* isaretli = Dugme(personel, QStringLiteral("Cmd_Isaretli"), QStringLiteral("T&ümü İşaretli"));
  QPushButton* isaretsiz = Dugme(personel, QStringLiteral("Cmd_Isaretsiz"), QStringLiteral("&Tümü İşaretsiz"));
  auto* lpd = new QHBoxLayout;
  lpd->addWidget(isaretli);
  lpd->addWidget(isaretsiz);
  lpd->addStretch();
  lp->addLayout(lpd);

  QGroupBox* sirala = Cerceve(anaCerceveler_, QStringLiteral("fraSirala"), QStringLiteral("Sıralama"));
  auto* lsr = new QVBoxLayout(sirala);
  // The personnel number is sorted by the integer column sNoSayi, not by the visible edit column
  // sNo. Görev Yeri has two keys, so persons at the same place follow in number order.
  const std::tuple<const char*, const char*, QList<Sheet::SortKey>> secenekler[] = {
      {"op1", "Personel No", {{sNoSayi}}},
      {"op2", "Vergi Numarası", {{sVergiNo}}},
      {"op3", "Adı Soyadı ", {{sAdSoyad}}},
      {"Op4", "Soyadı Adı", {{sSoyadAd}}},
      {"Op5", "Görev Yeri", {{sGorevYeri}, {sNoSayi}}}};
  for (const auto& [ad, yazi, anahtarlar] : secenekler) {
    auto* r = new QRadioButton(QString::fromUtf8(yazi), sirala);
    r->setObjectName(QString::fromLatin1(ad));
    lsr->addWidget(r, 0, Qt::AlignLeft);
    // A copy, because the array ends with olustur() while the handler lives as long as the button.
    const QList<Sheet::SortKey> k = anahtarlar;
    // toggled also comes from the button that goes off, hence the test. A click on the button
    // already on emits nothing, so an order made by a header click then stays.
    connect(r, &QRadioButton::toggled, this, [this, k](bool secili) {
      if (secili) Sp_Personel->sheet().sortRows(k);
    });
  }
  lsr->addStretch();

  QGroupBox* maas = Cerceve(anaCerceveler_, QStringLiteral("Frame3"), QStringLiteral("Maaş Seçenekleri"));
  auto* lm = new QGridLayout(maas);
  Chk_Maas = Kutu(maas, QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş"), true);
  chk_Ogi = Kutu(maas, QStringLiteral("chk_Ogi"), QStringLiteral("Ö.G.İ."));
  chk_EkDers = Kutu(maas, QStringLiteral("chk_EkDers"), QStringLiteral("Ek Ders Dahil"));
  chk_Terfi = Kutu(maas, QStringLiteral("chk_Terfi"), QStringLiteral("Terfi"));
  Chk_Kistel = Kutu(maas, QStringLiteral("Chk_Kıstel"), QStringLiteral("Kıstel"));
  chk_Diger = Kutu(maas, QStringLiteral("chk_Diger"), QStringLiteral("Diğer Masraflar"));
  int r = 0;
  for (QCheckBox* k : {Chk_Maas, chk_Ogi, chk_EkDers, chk_Terfi, Chk_Kistel, chk_Diger})
    lm->addWidget(k, r++, 0, Qt::AlignLeft);
  QGroupBox* fark = Cerceve(maas, QStringLiteral("sFrame5"), QStringLiteral("Fark Seçenekleri"));
  auto* lf = new QVBoxLayout(fark);
  chk_Fark = Kutu(fark, QStringLiteral("chk_Fark"), QStringLiteral("Fark Dahil"));
  Cmb_Fark = BordroKutulari::cokluSecimListesi(QStringLiteral("Cmb_Fark"), fark);
  Cmb_Fark->setMaximumHeight(Cmb_Fark->fontMetrics().height() * 5);
  lf->addWidget(chk_Fark, 0, Qt::AlignLeft);
  lf->addWidget(Cmb_Fark);
  lm->addWidget(fark, 0, 1, r, 1);

  QGroupBox* bilgi = Cerceve(anaCerceveler_, QStringLiteral("Frame2"), QString());
  auto* lb = new QGridLayout(bilgi);
  TxtNumberList = Metin(bilgi, QStringLiteral("TxtNumberList"), 10);
  TxtDateList = new ui::MaskedDateEdit(bilgi);
  TxtDateList->setObjectName(QStringLiteral("TxtDateList"));
  TxtDateList->setLeaveTest(true);
  TxtEkiBelgeAdedi = Metin(bilgi, QStringLiteral("TxtEkiBelgeAdedi"), 4);
  // Takes 0 to 9999. An empty field is still possible, and secenekler() passes it on as empty
  // text.
  TxtEkiBelgeAdedi->setValidator(new QIntValidator(0, 9999, TxtEkiBelgeAdedi));
  TxtEkiBelgeAdedi->setAlignment(Qt::AlignRight);
  TxtGiderinTertibi = Metin(bilgi, QStringLiteral("TxtGiderinTertibi"), 20);
  ui::fitWidthToCharacters(TxtNumberList, 10);
  ui::fitWidthToCharacters(TxtEkiBelgeAdedi, 4);
  ui::fitWidthToCharacters(TxtGiderinTertibi, 20);
  EtiketliSatir(lb, 0, 0, QStringLiteral(" Sayısı"), TxtNumberList);
  EtiketliSatir(lb, 1, 0, QStringLiteral(" Tarihi"), TxtDateList);
  EtiketliSatir(lb, 2, 0, QStringLiteral(" Eki Belge Adedi"), TxtEkiBelgeAdedi);
  EtiketliSatir(lb, 3, 0, QStringLiteral(" Giderin Tertibi "), TxtGiderinTertibi);
  TirnakYasakla(TxtGiderinTertibi);

  QPushButton* evrak = Dugme(anaCerceveler_, QStringLiteral("CmdTahakkukEvraki"), QStringLiteral("Tahakkuk Evrakı (F7)"));
  QPushButton* onay = Dugme(anaCerceveler_, QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  QPushButton* serbest = Dugme(anaCerceveler_, QStringLiteral("Cmd_Diger_Tahakkuk"), QStringLiteral("Serbest Tahakkuk Evrakı"));
  QPushButton* cikis = Dugme(anaCerceveler_, QStringLiteral("CmdExit"), QStringLiteral("Çı&kış (Esc)"));

  auto* sag = new QVBoxLayout;
  sag->addWidget(maas);
  auto* orta = new QHBoxLayout;
  orta->addWidget(sirala);
  orta->addWidget(bilgi);
  sag->addLayout(orta);
  sag->addStretch();
  auto* ust = new QHBoxLayout;
  ust->addWidget(personel, 1);
  ust->addLayout(sag);
  auto* alt = new QHBoxLayout;
  alt->addWidget(serbest);
  alt->addStretch();
  alt->addWidget(onay);
  alt->addWidget(evrak);
  alt->addWidget(cikis);
  ana->addLayout(ust, 1);
  ana->addLayout(alt);
  auto* form = new QVBoxLayout(this);
  form->addWidget(anaCerceveler_);

  // The free document.
  fraSerbestTahakkuk_ = new QWidget(this);
  fraSerbestTahakkuk_->setObjectName(QStringLiteral("fraSerbestTahakkuk"));
  auto* lsv = new QVBoxLayout(fraSerbestTahakkuk_);
  vaSpread1 = new mvx::grid::GridView(fraSerbestTahakkuk_);
  vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
  Sheet& b = vaSpread1->sheet();
  b.setMaxCols(6);
  b.setTexts(0, 1, {QStringLiteral("Verile Emri No"), QStringLiteral("Eki Belge Adedi"), QStringLiteral("Giderin Tertibi"),
                    QStringLiteral("Alacaklının Adı Soyadı"), QStringLiteral("Tahakkuk Tutarı"), QStringLiteral("personel türü")});
  // The amount is an edit cell that takes free text, so the cellChanged handler below does the
  // checking.
  b.setFormat(CellRange::column(5), CellFormat::edit().aligned(Qt::AlignRight));
  // Column 6 carries the personnel kind from TahakkukEvraki() to SerbestYazdir() out of the user's
  // sight.
  b.setColHidden(6, true);
  b.setColWidth(3, 20);
  b.setColWidth(4, 30);
  vaSpread1->setVisibleRowsHint(12);
  lsv->addWidget(vaSpread1);
  QPushButton* serbestYazdir = Dugme(fraSerbestTahakkuk_, QStringLiteral("Cmd_Yazdir"), QStringLiteral("&Liste Al"));
  QPushButton* serbestCikis = Dugme(fraSerbestTahakkuk_, QStringLiteral("Cmd_SCikis"), QStringLiteral("Çı&kış (Esc)"));
  auto* lsd = new QHBoxLayout;
  lsd->addStretch();
  lsd->addWidget(serbestYazdir);
  lsd->addWidget(serbestCikis);
  lsv->addLayout(lsd);
  ui::makePanel(fraSerbestTahakkuk_, QStringLiteral("SERBEST TAHAKKUK EVRAKI"), false);
  fraSerbestTahakkuk_->hide();

  connect(isaretli, &QPushButton::clicked, this, [this] {
    for (int r = 1; r <= Sp_Personel->sheet().maxRows(); ++r) Sp_Personel->sheet().setText(r, sSec, QStringLiteral("1"));
  });
  connect(isaretsiz, &QPushButton::clicked, this, [this] {
    for (int r = 1; r <= Sp_Personel->sheet().maxRows(); ++r) Sp_Personel->sheet().setText(r, sSec, QStringLiteral("0"));
  });
  // A click on a row flips its tick (the tick cell flips itself); a header click sorts by the
  // column, the ticked rows first within equal values.
  connect(Sp_Personel, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
    // Model indexes and header sections count from 0, the sheet from 1: a click at index row 0
    // changes sheet row 1. The same + 1 is needed in the header handler below.
    if (i.column() + 1 == sSec) return;
    Sheet& p = Sp_Personel->sheet();
    p.setText(i.row() + 1, sSec, p.isTicked(i.row() + 1, sSec) ? QStringLiteral("0") : QStringLiteral("1"));
  });
  connect(Sp_Personel->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
    Sp_Personel->sheet().sortRows({{c + 1, Qt::AscendingOrder}, {sSec, Qt::DescendingOrder}});
  });
  // Space flips the tick of the active row and moves one row down, so repeated presses work
  // through the list; on the last row the active cell stays. With no active row the key is left
  // unhandled.
  connect(Sp_Personel, &mvx::grid::GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
    if (e->key() != Qt::Key_Space) return;
    Sheet& p = Sp_Personel->sheet();
    const int r = Sp_Personel->activeRow();
    if (r < 1) return;
    p.setText(r, sSec, p.isTicked(r, sSec) ? QStringLiteral("0") : QStringLiteral("1"));
    if (r < p.maxRows()) Sp_Personel->setActiveCell(r + 1, 1);
    *islendi = true;
  });
  connect(evrak, &QPushButton::clicked, this, [this] { TahakkukEvraki(); });
  connect(onay, &QPushButton::clicked, this, [this] {
    if (onaySecimi_) onaySecimi_(this);
  });
  connect(serbest, &QPushButton::clicked, this, [this, serbest] {
    // The main frames stay locked until the panel is closed. Lines from an earlier
    // TahakkukEvraki() are still in the grid and can be changed; after a list of 3 lines, 17 more
    // rows make up the 20.
    anaCerceveler_->setEnabled(false);
    vaSpread1->sheet().ensureMinRows(20);
    ui::showPanel(fraSerbestTahakkuk_, serbest);
  });
  connect(serbestYazdir, &QPushButton::clicked, this, [this] { SerbestYazdir(); });
  connect(serbestCikis, &QPushButton::clicked, this, [this] {
    // Undoes the lock set on opening; without it the main frames would stay disabled. The typed
    // lines remain in the sheet for the next opening.
    anaCerceveler_->setEnabled(true);
    fraSerbestTahakkuk_->hide();
  });
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);
  // An amount typed that is no amount gives the cell back the text it held before.
  auto onceki = std::make_shared<QString>();
  // Keeps the cell's text as editing starts. The string is shared because both handlers use it
  // after olustur() has returned.
  connect(vaSpread1, &mvx::grid::GridView::editModeChanged, this, [this, onceki](int sutun, int satir, bool giris, bool) {
    if (giris) *onceki = vaSpread1->sheet().text(satir, sutun);
  });
  connect(vaSpread1, &mvx::grid::GridView::cellChanged, this, [this, onceki](int sutun, int satir) {
    if (sutun != 5) return;
    Sheet& b = vaSpread1->sheet();
    const QString metin = b.text(satir, 5).trimmed();
    if (metin.isEmpty()) return;
    // A valid amount is rewritten in the regional form with two decimals; an empty one was let
    // through above.
    if (const std::optional<Para> p = Para::fromRegionalText(metin))
      b.setText(satir, 5, p->toRegionalText(2, true));
    else {
      ui::warning(QStringLiteral("Lütfen geçerli bir tutar giriniz."), QStringLiteral("Uyarı"), this);
      b.setText(satir, 5, *onceki);
    }
  });
}

// Runs from Ac() once the widgets exist. An error in one of these steps ends in Ac(), which
// deletes the form, so a half-filled form is not handed out.
void Form_Tahakkuk_Evraki_Teslim_Ayrinti::yukle() {
  TxtDateList->setDate(QDate::currentDate());
  TxtEkiBelgeAdedi->setText(QStringLiteral("1"));
  giderler_ = GiderTerleriOku(donem_.ProgramYolu);
  // value(0) gives an empty string when the list has no entries, where at(0) needs at least one.
  TxtGiderinTertibi->setText(giderler_.value(0));
  BordroKutulari::listeyiDoldur(*Cmb_Fark, genelmodule::FarkAylari(donem_));
  BordroKutulari::genisligiAyarla(*Cmb_Fark);
  PersonelYukle(donem_, Sp_Personel->sheet());
}

// The two text fields are passed as typed, without conversion. farkNolari holds the selected
// differences even when chk_Fark is off. The date is not among the options; yazdir() reads it.
TahakkukEvraki::Secenekler Form_Tahakkuk_Evraki_Teslim_Ayrinti::secenekler() const {
  TahakkukEvraki::Secenekler s;
  s.maas = Chk_Maas->isChecked();
  s.ogi = chk_Ogi->isChecked();
  s.ekDers = chk_EkDers->isChecked();
  s.terfi = chk_Terfi->isChecked();
  s.kistel = Chk_Kistel->isChecked();
  s.diger = chk_Diger->isChecked();
  s.fark = chk_Fark->isChecked();
  s.farkNolari = Bordrolar::FarkNolari(BordroKutulari::seciliOgeler(*Cmb_Fark));
  s.ekiBelgeAdedi = TxtEkiBelgeAdedi->text();
  s.giderinTertibi = TxtGiderinTertibi->text();
  return s;
}

// Common end of both print commands. The date is read at this moment, and an empty mask is passed
// as an empty string, so the mask's own signs do not get onto the paper.
void Form_Tahakkuk_Evraki_Teslim_Ayrinti::yazdir(const QList<TahakkukEvraki::Satir>& satirlar) {
  Act_Tahakkuk_Ev_Tes rapor(satirlar, SaymanlikKurumNo(donem_), TeslimEden(donem_),
                            TxtDateList->isEmptyMask() ? QString() : TxtDateList->maskedText());
  Onizle(onizleyici_, rapor, this);
}

// Shares its name with the namespace. That works because name lookup before :: ignores functions,
// so TahakkukEvraki::Satir still means the type in the namespace.
void Form_Tahakkuk_Evraki_Teslim_Ayrinti::TahakkukEvraki() {
  Komut::Calistir(QStringLiteral("Form_Tahakkuk_Evraki_Teslim_Ayrinti:CmdTahakkukEvraki_Click"), [this] {
    QList<TahakkukEvraki::Satir> satirlar;
    {
      // The inner block ends the busy cursor before the preview opens.
      ui::BusyCursor mesgul;
      satirlar = TeslimListesi(donem_, Sp_Personel->sheet(), secenekler());
      Sheet& b = vaSpread1->sheet();
      // The new lines replace whatever the free document held, so text typed there is lost when
      // the list is made again.
      b.setMaxRows(0);
      for (const TahakkukEvraki::Satir& s : satirlar)
        b.setTexts(b.appendRow(), 1, {s.verileEmriNo, s.ekiBelgeAdedi, s.giderinTertibi, s.alacakli, s.tutar,
                                      QString::number(s.tur)});
      GiderTerleriYaz(donem_.ProgramYolu, giderler_);
    }
    yazdir(satirlar);
  }, Komut::HataDavranisi::Uyari, this);
}

void Form_Tahakkuk_Evraki_Teslim_Ayrinti::SerbestYazdir() {
  Sheet& b = vaSpread1->sheet();
  // SerbestToplam() works on the sheet itself, so it has to run before the row count and the cells
  // are read.
  SerbestToplam(b);
  QList<TahakkukEvraki::Satir> satirlar;
  for (int r = 1; r <= b.maxRows(); ++r) {
    const QString tur = b.text(r, 6).trimmed();
    // A line typed by hand has no kind in the hidden column and gets 0; one copied there by
    // TahakkukEvraki() keeps its number, so the text "2" becomes 2 again.
    satirlar << TahakkukEvraki::Satir{b.text(r, 1), b.text(r, 2), b.text(r, 3), b.text(r, 4), b.text(r, 5), tur.isEmpty() ? 0 : tur.toInt()};
  }
  yazdir(satirlar);
}
