/*
 * Connects the controls of a list screen to a selection model and a list engine, and runs the
 * engine when a list is asked for. Grid clicks, Space, the tick-all buttons, range boxes and sort
 * options all end in calls on one ListeSecimi, whose sheet the grid displays directly. A print run
 * checks with the engine, prepares the report with the progress frame as its callback, then
 * previews it. Progress calls pump the event loop, so input arrives in mid-run; the cancel and
 * running flags of the frame are what keep that orderly. Rows must be loaded before range limits
 * are read from them.
 */
#include "common/ekran/ListeFormu.h"

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/ekran/AyaBagli.h"
#include "common/ekran/FormProcedures.h"
#include "common/ekran/HataKutusu.h"
#include "common/ListeMotoru.h"
#include "common/Metinler.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/message/MessageService.h"
#include "platform/ui/ProgressPicture.h"
#include "platform/ui/UpDownArrows.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using mvx::grid::GridView;

namespace mvx::liste {

// ---- ListeSecimBaglayici ----

ListeSecimBaglayici::ListeSecimBaglayici(GridView* tablo, ListeSecimi& secim)
    : QObject(tablo), tablo_(tablo), secim_(&secim) {
  // The grid works on the selection's own sheet and secim_ is a plain pointer, so the selection
  // must outlive this binder.
  tablo_->setSheet(&secim.tablo());
  const int isaret = secim.isaretSutunu();
  tablo_->setCheckToggle(isaret, GridView::CheckToggle::ZeroToOneElseZero);
  connect(tablo_, &GridView::cellClicked, this, [this](int sutun, int satir) {
    // Row 0 is the header; clicks on person rows are left to the tick toggle set above.
    if (satir == 0) secim_->baslikTiklandi(sutun);
  });
  connect(tablo_, &GridView::buttonClicked, this, [this](int sutun, int satir) {
    // Other columns may hold buttons too, so only the tick column is announced.
    if (sutun == secim_->isaretSutunu()) emit isaretDegisti(satir);
  });
  // Space anywhere in the grid flips the active row's tick and moves on to the next row, so
  // that a run of Spaces walks down the list.
  connect(tablo_, &GridView::keyDown, this, [this](QKeyEvent* olay, bool* islendi) {
    // The keypad flag is masked out so that it alone does not spoil the match; Space with Shift,
    // Ctrl or Alt is left to the grid.
    if (olay->key() != Qt::Key_Space || (olay->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return;
    *islendi = true;
    // The key is already marked as handled here, so Space on the header row does nothing at all.
    const int satir = tablo_->activeRow();
    if (satir < 1) return;
    // The signal goes out only if the tick really changed, but the cursor moves on in either case,
    // so a refused row does not stop the walk.
    if (secim_->isaretDegistir(satir)) emit isaretDegisti(satir);
    tablo_->setActiveCell(satir + 1, 1);
  });
}

void ListeSecimBaglayici::tumuButonlari(QAbstractButton* isaretli, QAbstractButton* isaretsiz) {
  // Ticking all rows emits no isaretDegisti from here; a listener that counts ticks must not rely
  // on that signal alone.
  if (isaretli) connect(isaretli, &QAbstractButton::clicked, this, [this] { secim_->tumunuIsaretle(true); });
  if (isaretsiz) connect(isaretsiz, &QAbstractButton::clicked, this, [this] { secim_->tumunuIsaretle(false); });
}

void ListeSecimBaglayici::aralikKutulari(QLineEdit* baslangic, QLineEdit* bitis,
                                         mvx::ui::UpDownArrows* okBaslangic, mvx::ui::UpDownArrows* okBitis,
                                         ListeSecimi::KilitliHucre kilitli) {
  // Both boxes must exist, as their signals are connected unconditionally; the arrows may be null.
  // textChanged also fires when code sets the text, so filling a box applies the range as well.
  baslangic_ = baslangic;
  bitis_ = bitis;
  okBaslangic_ = okBaslangic;
  okBitis_ = okBitis;
  kilitli_ = kilitli;
  if (okBaslangic_) okBaslangic_->setBuddy(baslangic);
  if (okBitis_) okBitis_->setBuddy(bitis);
  for (QLineEdit* kutu : {baslangic, bitis})
    connect(kutu, &QLineEdit::textChanged, this, &ListeSecimBaglayici::aralikDegisti);
  aralikSinirlariniYenile();
}

// With 40 rows the arrows run from 0 to 40. The limit is a snapshot, so this has to be called
// again after each reload that may change the row count.
void ListeSecimBaglayici::aralikSinirlariniYenile() {
  const int satirlar = secim_->tablo().maxRows();
  for (mvx::ui::UpDownArrows* ok : {okBaslangic_.data(), okBitis_.data()})
    if (ok) ok->setRange(0, satirlar);
}

void ListeSecimBaglayici::aralikDegisti() {
  // The QPointers turn null when a box is destroyed; a range needs both ends.
  if (!baslangic_ || !bitis_) return;
  secim_->araligiUygula(baslangic_->text(), bitis_->text(), kilitli_);
}

void ListeSecimBaglayici::siralamaSecenegi(QAbstractButton* secenek, int anahtar, std::optional<int> birincil) {
  // clicked comes from the user's press, not from setChecked, so preselecting an option in code
  // does not sort the list. Key and primary key are captured by value because the connection
  // outlives this call.
  connect(secenek, &QAbstractButton::clicked, this, [this, anahtar, birincil] { secim_->sirala(anahtar, birincil); });
}

// ---- ListeIlerlemeCercevesi ----

ListeIlerlemeCercevesi::ListeIlerlemeCercevesi(bool kurumCubugu, QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("fraIslemEkranı"));
  setFrameShape(QFrame::StyledPanel);
  auto* duzen = new QVBoxLayout(this);
  auto* baslik = new QLabel(kBaslik, this);
  duzen->addWidget(baslik);
  // The label and bar are passed as references to pointers, so one helper fills either pair of
  // members.
  auto cubukEkle = [&](const QString& etiketAdi, const QString& cubukAdi, const QString& yazi,
                       QLabel*& etiket, mvx::ui::ProgressPicture*& cubuk) {
    etiket = new QLabel(yazi, this);
    etiket->setObjectName(etiketAdi);
    cubuk = new mvx::ui::ProgressPicture(this);
    cubuk->setObjectName(cubukAdi);
    duzen->addWidget(etiket);
    duzen->addWidget(cubuk);
  };
  // Without this bar its two pointers stay null, which kurum() and sifirla() test before drawing.
  if (kurumCubugu)
    cubukEkle(QStringLiteral("lblKurumIsmi"), QStringLiteral("PicKurumStatus"), QStringLiteral("Kurum Bilgisi"),
              kurumEtiketi_, kurumCubugu_);
  cubukEkle(QStringLiteral("lblPersonelIsmi"), QStringLiteral("PicPersonelStatus"),
            QStringLiteral("Personel Bilgisi"), kisiEtiketi_, kisiCubugu_);
  auto* iptal = new QPushButton(QStringLiteral("İptal"), this);
  iptal->setObjectName(QStringLiteral("cmdIptal"));
  connect(iptal, &QPushButton::clicked, this, [this] { iptalEt(); });
  duzen->addWidget(iptal, 0, Qt::AlignRight);
  // Hidden explicitly so that showing the parent form does not show the frame; calistir() brings
  // it up.
  hide();
}

namespace {
void ciz(QLabel* etiket, mvx::ui::ProgressPicture* cubuk, const QString& metin, double oran) {
  etiket->setText(metin);
  // A cleared bar shows 0%; a started one at least 1%.
  Genel_Module_1::DrawProgress(cubuk, oran, oran <= 0);
  // Any pending event can run here, including a close or another key press, so callers must expect
  // re-entry: calisiyor_ covers the close and a second start.
  QCoreApplication::processEvents();  // repaint, and let "İptal" be pressed
}
}  // namespace

void ListeIlerlemeCercevesi::kisi(const QString& metin, double oran) { ciz(kisiEtiketi_, kisiCubugu_, metin, oran); }

void ListeIlerlemeCercevesi::kurum(const QString& metin, double oran) {
  if (kurumEtiketi_) ciz(kurumEtiketi_, kurumCubugu_, metin, oran);
}

bool ListeIlerlemeCercevesi::calistir(QAbstractButton* dugme, const std::function<bool()>& is) {
  // Set before anything is shown and cleared last in Bitir, so the run counts as active for as
  // long as its frame is in use.
  calisiyor_ = true;
  if (dugme) dugme->setEnabled(false);
  // Also drops a cancel request left from before, which would otherwise stop the new run at once.
  sifirla();
  show();
  raise();
  // The destructor does the tidying on a normal return and on an exception alike. It clears the
  // cancel flag too, so iptalIstendi() has to be read inside `is`; after calistir() returns it is
  // false again.
  struct Bitir {
    ListeIlerlemeCercevesi* c;
    QAbstractButton* dugme;
    ~Bitir() {
      c->sifirla();
      c->hide();
      if (dugme) dugme->setEnabled(true);
      c->calisiyor_ = false;
    }
  } bitir{this, dugme};
  return is();
}

bool ListeIlerlemeCercevesi::kapanisiDurdur(QCloseEvent* event) {
  if (!calisiyor_) return false;
  // The close is refused rather than postponed: once the run has stopped, the user has to close
  // the form again.
  iptalEt();
  event->ignore();
  return true;
}

void ListeIlerlemeCercevesi::sifirla() {
  iptal_ = false;
  kisiEtiketi_->clear();
  kisiCubugu_->drawProgress(0, true);
  if (kurumEtiketi_) {
    kurumEtiketi_->clear();
    kurumCubugu_->drawProgress(0, true);
  }
}

// ---- ListeFormu ----

ListeFormu::ListeFormu(ListeMotoru& motor, const QString& baslik, QWidget* parent)
    : ListeFormu(motor, baslik, ListeFormuAyarlari{}, parent) {}

ListeFormu::ListeFormu(ListeMotoru& motor, const QString& baslik, const ListeFormuAyarlari& ayarlar, QWidget* parent)
    : QDialog(parent), motor_(&motor), buyut_(ayarlar.buyut) {
  // listeAl() uses this name again to label errors that carry no step of their own.
  setObjectName(motor.listeAdi());
  // The persons, choices and caption are those of the working month: a month change opens the
  // list anew.
  Kabuk::AyaBagli(this);
  durum().AcilanFormAdi = motor.listeAdi();
  setWindowTitle(genelmodule::FormCaption(baslik));

  auto* ana = new QVBoxLayout(this);
  secenekler_ = new QGroupBox(QStringLiteral("Liste Bilgileri"), this);
  secenekler_->setObjectName(QStringLiteral("fraListeBilgileri"));
  auto* secenekDuzeni = new QVBoxLayout(secenekler_);
  siralama_ = new QGroupBox(QStringLiteral("Sıralama"), secenekler_);
  siralama_->setObjectName(QStringLiteral("fraSiralama"));
  siralamaDuzeni_ = new QVBoxLayout(siralama_);
  secenekDuzeni->addWidget(siralama_);
  // The frame is built even when hidden, so siralamaSecenegiEkle() always has a parent and a
  // layout to add to.
  siralama_->setVisible(ayarlar.siralama);
  ana->addWidget(secenekler_);

  auto* personel = new QGroupBox(QStringLiteral("Personel Seçimi"), this);
  personel->setObjectName(QStringLiteral("fraPersonelSecimi"));
  auto* personelDuzeni = new QVBoxLayout(personel);
  tablo_ = new GridView(personel);
  tablo_->setObjectName(ayarlar.izgaraAdi);
  personelDuzeni->addWidget(tablo_);
  ana->addWidget(personel, 1);

  ilerleme_ = new ListeIlerlemeCercevesi(false, this);
  ana->addWidget(ilerleme_);

  auto* dugmeler = new QHBoxLayout;
  // Buttons appear from left to right in the order of these calls.
  auto dugme = [&](const QString& ad, const QString& yazi) {
    auto* d = new QPushButton(yazi, this);
    d->setObjectName(ad);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a range box
    // could then press one of them.
    d->setAutoDefault(false);
    dugmeler->addWidget(d);
    return d;
  };
  QPushButton* isaretsiz = dugme(ayarlar.isaretsizAdi, QStringLiteral("Tümü İşaretsiz"));
  QPushButton* isaretli = dugme(ayarlar.isaretliAdi, QStringLiteral("Tümü İşaretli"));
  dugmeler->addStretch(1);
  QPushButton* onay = dugme(QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  onay->setVisible(ayarlar.onayDugmesi);
  yazdir_ = dugme(ayarlar.yazdirAdi, ayarlar.yazdirYazisi);
  QPushButton* cikis = dugme(ayarlar.cikisAdi, QStringLiteral("Çı&kış (Esc)"));
  ana->addLayout(dugmeler);

  // Loaded before the binder hands the sheet to the grid, so the form opens with its rows in
  // place.
  motor.personelYukle();
  baglayici_ = new ListeSecimBaglayici(tablo_, motor.secim());
  baglayici_->tumuButonlari(isaretli, isaretsiz);

  onay->setEnabled(false);  // until the approval dialog is given
  connect(onay, &QPushButton::clicked, this, [this] {
    // Looked up at the time of the click, so the dialog may be given or replaced after
    // construction.
    if (onaySecimi_) onaySecimi_(this);
  });
  connect(yazdir_, &QPushButton::clicked, this, &ListeFormu::listeAl);
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->bindCaptionKeys();                     // Esc
  if (ayarlar.f7) davranis_->bindKey(QKeyCombination(Qt::Key_F7), yazdir_);
}

ListeFormu::~ListeFormu() = default;

QRadioButton* ListeFormu::siralamaSecenegiEkle(const QString& ad, const QString& yazi, int anahtar,
                                               std::optional<int> birincil) {
  // Options share siralama_ as parent, which makes Qt treat them as mutually exclusive.
  auto* secenek = new QRadioButton(yazi, siralama_);
  secenek->setObjectName(ad);
  siralamaDuzeni_->addWidget(secenek);
  baglayici_->siralamaSecenegi(secenek, anahtar, birincil);
  return secenek;
}

void ListeFormu::aralikKutulariEkle(const QString& baslangicAdi, const QString& bitisAdi,
                                    ListeSecimi::KilitliHucre kilitli) {
  auto* satir = new QHBoxLayout;
  auto kutu = [&](const QString& ad, const QString& etiket, mvx::ui::UpDownArrows*& ok) {
    satir->addWidget(new QLabel(etiket, secenekler_));
    auto* k = new QLineEdit(secenekler_);
    k->setObjectName(ad);
    satir->addWidget(k);
    ok = new mvx::ui::UpDownArrows(secenekler_);
    satir->addWidget(ok);
    return k;
  };
  mvx::ui::UpDownArrows *okBaslangic = nullptr, *okBitis = nullptr;
  QLineEdit* baslangic = kutu(baslangicAdi, QStringLiteral("Başlangıç"), okBaslangic);
  QLineEdit* bitis = kutu(bitisAdi, QStringLiteral("Bitiş"), okBitis);
  satir->addStretch(1);  // the boxes and their arrows keep their own widths
  // The cast holds because the constructor gives this frame a QVBoxLayout; a different layout
  // there would need a change here.
  static_cast<QVBoxLayout*>(secenekler_->layout())->addLayout(satir);
  baglayici_->aralikKutulari(baslangic, bitis, okBaslangic, okBitis, kilitli);
}

void ListeFormu::setOnaySecimi(std::function<void(QWidget*)> onaySecimi) {
  onaySecimi_ = std::move(onaySecimi);
  // An empty function disables the button again.
  if (auto* onay = findChild<QPushButton*>(QStringLiteral("cmdOnay"))) onay->setEnabled(bool(onaySecimi_));
}

void ListeFormu::setOnizleyici(Onizleyici onizleyici) { onizleyici_ = std::move(onizleyici); }

void ListeFormu::listeAl() {
  // Stops a second start while the event loop is pumped, and a direct call of the slot while the
  // button is disabled.
  if (ilerleme_->calisiyor() || !yazdir_->isEnabled()) return;
  // Runs before the check, so the engine judges the choices the form has just set.
  listeAlinacak();
  if (const QString ret = motor_->denetle(); !ret.isEmpty()) {
    mvx::ui::warning(ret, {}, this);
    return;
  }
  // Messages and preview are opened inside the run, so the button stays disabled and closing the
  // form is refused until they are done.
  ilerleme_->calistir(yazdir_, [&] {
    try {
      std::unique_ptr<rpt::Report> rapor = motor_->hazirla(*ilerleme_);
      // A cancelled run without a report ends silently; a missing report without a cancel still
      // gets its warnings shown first.
      if (!rapor && ilerleme_->iptalIstendi()) return true;
      if (const QStringList uyarilar = motor_->uyarilar(); !uyarilar.isEmpty())
        mvx::ui::warning(QStringLiteral("Liste hazırlanırken aşağıdakiler bulundu; liste bunlar olmadan hazırlandı:\n") +
                             uyarilar.join(u'\n'),
                         {}, this);
      if (!rapor) return true;
      if (onizleyici_)
        onizleyici_(*rapor, this);
      else
        rpt::ReportViewer::exec(*rapor, this);
    } catch (const mvx::ui::ProgramEndRequested&) {
      // Passed on so that a request to end the program is not reported as a list error; the frame
      // is still tidied on the way out.
      throw;
    } catch (const Numaralama::NumaraKaydi& e) {
      // Persons of the list moved since it was read: nothing was printed. The list is read anew
      // (each person keeps his tick) and the officer is told whom and how to go on.
      motor_->yenidenYukle();
      // The reload may have changed the row count the arrows are limited to.
      baglayici_->aralikSinirlariniYenile();
      mvx::ui::warning(Numaralama::RetMetni(e.kayanlar(), Numaralama::ListeRetSonucu(true)), QStringLiteral("Uyarı"),
                       this);
    } catch (const std::exception& hata) {
      // An error that names its step (a layout's "ArX:General(ReadStables)") is shown under it.
      const auto* is = dynamic_cast<const IsHatasi*>(&hata);
      // Without a named step, a form called "L1" reports "L1:Yazdir_Click".
      Module_Ortak::GenelHata(
          hata, is && !is->rutin().isEmpty() ? is->rutin() : objectName() + QStringLiteral(":Yazdir_Click"), true);
    }
    return true;
  });
}

void ListeFormu::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The flag is added to the current state, so other window state bits survive; it is applied at
  // every show.
  if (buyut_) setWindowState(windowState() | Qt::WindowMaximized);
}

void ListeFormu::closeEvent(QCloseEvent* event) {
  if (ilerleme_->kapanisiDurdur(event)) return;
  QDialog::closeEvent(event);
}

}  // namespace mvx::liste
