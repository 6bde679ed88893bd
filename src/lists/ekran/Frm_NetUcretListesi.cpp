/*
 * Builds the window for the net pay list: letter tabs that reload the persons, a footnote, ticks
 * for the pay sources and a choice of difference periods. The boxes feed the options of the list
 * engine through secenekleriAl, which does nothing until the constructor sets hazir_ at its end.
 * The footnote also outlives the window: it is read once during construction, and dipNotuYaz
 * stores it when a list is about to be taken and when the form is done.
 */
#include "lists/ekran/Frm_NetUcretListesi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/Komut.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/LetterTabBar.h"

namespace {

// siralama is off, in keeping with a constructor that adds no sort options.
mvx::liste::ListeFormuAyarlari netUcretAyarlari() {
  mvx::liste::ListeFormuAyarlari a;
  a.izgaraAdi = QStringLiteral("vaSpread1");
  a.yazdirAdi = QStringLiteral("cmdYazdir");
  a.yazdirYazisi = QStringLiteral("Liste  &Al");
  a.f7 = false;
  a.siralama = false;
  a.buyut = false;
  return a;
}

}  // namespace

Frm_NetUcretListesi::Frm_NetUcretListesi(const EkranHaklari& haklar, QWidget* parent)
    : Motor(durum().donem),
      ListeFormu(Motor::liste, QStringLiteral("NET ÜCRET LİSTESİ"), netUcretAyarlari(), parent),
      klasor_(durum().donem.ProgramYolu),
      yazmaHakki_(haklar.yazma) {
  // The letter tabs above the grid.
  TabStrip1 = new mvx::ui::LetterTabBar(personelTablosu()->parentWidget());
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
  // Every letter in sight: the form is as wide as the thirty tabs.
  TabStrip1->setUsesScrollButtons(false);
  // Position 0 puts the tabs above the grid; the cast relies on the grid's parent having a
  // vertical box layout.
  static_cast<QVBoxLayout*>(personelTablosu()->parentWidget()->layout())->insertWidget(0, TabStrip1);
  connect(TabStrip1, &mvx::ui::LetterTabBar::letterChosen, this, [this](const QString& harf) {
    // Tab signals that arrive while the window is still being built must not start a load.
    if (!hazir_) return;
    // The letter has to be set before personelYukle, which would otherwise load with the previous
    // one.
    liste().setHarf(harf);
    Komut::Calistir(objectName() + QStringLiteral(":TabStrip1_Click"), [&] { liste().personelYukle(); },
                    Komut::HataDavranisi::Uyari, this);
  });

  QGroupBox* dipNot = BordroKutulari::cerceve(secenekCercevesi(), QStringLiteral("fraDipNot"), QString());
  dipNot->layout()->addWidget(new QLabel(QStringLiteral("DİP NOT AÇIKLAMA"), dipNot));
  TXT_ACIKLAMA = new QLineEdit(dipNot);
  TXT_ACIKLAMA->setObjectName(QStringLiteral("TXT_ACIKLAMA"));
  TXT_ACIKLAMA->setMinimumWidth(TXT_ACIKLAMA->fontMetrics().averageCharWidth() * 50);
  dipNot->layout()->addWidget(TXT_ACIKLAMA);
  static_cast<QVBoxLayout*>(dipNot->layout())->addStretch(1);

  QGroupBox* maas = BordroKutulari::cerceve(secenekCercevesi(), QStringLiteral("fraMaasSecenekleri"),
                                            QStringLiteral("Maaş Seçenekleri"));
  auto kutu = [&](const QString& ad, const QString& yazi) {
    auto* k = new QCheckBox(yazi, maas);
    k->setObjectName(ad);
    static_cast<QVBoxLayout*>(maas->layout())->addWidget(k, 0, Qt::AlignLeft);
    connect(k, &QCheckBox::toggled, this, [this] { secenekleriAl(); });
    return k;
  };
  Chk_Maas = kutu(QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş Dahil"));
  Chk_Kistel = kutu(QStringLiteral("Chk_Kistel"), QStringLiteral("Kıstel Maaş Dahil"));
  Chk_Ekders = kutu(QStringLiteral("Chk_Ekders"), QStringLiteral("Ekders Dahil"));
  static_cast<QVBoxLayout*>(maas->layout())->addStretch(1);

  QGroupBox* fark = BordroKutulari::cerceve(secenekCercevesi(), QStringLiteral("fraFarkSecenekleri"),
                                            QStringLiteral("Fark Seçenekleri"));
  chk_Fark = new QCheckBox(QStringLiteral("Fark Dahil"), fark);
  chk_Fark->setObjectName(QStringLiteral("chk_Fark"));
  static_cast<QVBoxLayout*>(fark->layout())->addWidget(chk_Fark, 0, Qt::AlignLeft);
  connect(chk_Fark, &QCheckBox::toggled, this, [this] { secenekleriAl(); });
  Cmb_Fark = BordroKutulari::cokluSecimListesi(QStringLiteral("Cmb_Fark"), fark);
  // Room for five lines of text plus 8 pixels: a font height of 16 gives at most 88 pixels, and a
  // longer list scrolls.
  Cmb_Fark->setMaximumHeight(Cmb_Fark->fontMetrics().height() * 5 + 8);
  fark->layout()->addWidget(Cmb_Fark);
  Komut::Calistir(objectName() + QStringLiteral(":FarkListesiYukle"),
                  [&] { BordroKutulari::listeyiDoldur(*Cmb_Fark, Bordrolar::YillikFarkListesi(durum().BordroDb)); },
                  Komut::HataDavranisi::Uyari, this);
  BordroKutulari::genisligiAyarla(*Cmb_Fark);
  connect(Cmb_Fark, &QListWidget::itemSelectionChanged, this, [this] { secenekleriAl(); });
  BordroKutulari::secenekSirasi(*this, {dipNot, maas, fark});

  // The footnote kept between uses; a file that cannot be read leaves the box empty.
  if (const std::optional<QString> metin = NetUcret::DipNotOku(klasor_)) {
    TXT_ACIKLAMA->setText(*metin);
    // Set for a note that was read but is empty, too; only a failed read leaves it unset, which
    // keeps dipNotuYaz from replacing the stored note with an empty box.
    dipNotOkundu_ = true;
  }
  // textEdited fires for typing but not for setText, so after a failed read only the user's own
  // input makes the box worth storing.
  connect(TXT_ACIKLAMA, &QLineEdit::textEdited, this, [this] { dipNotOkundu_ = true; });
  connect(TXT_ACIKLAMA, &QLineEdit::textChanged, this, [this] { secenekleriAl(); });
  setOnaySecimi(OnaySecimiAc(NetUcret::kFormAdi, haklar));
  // Has to come before the call below, which would otherwise return at once and leave the options
  // without the starting values and the note just read.
  hazir_ = true;
  secenekleriAl();
}

void Frm_NetUcretListesi::secenekleriAl() {
  if (!hazir_) return;
  NetUcret::Secenekler& s = liste().secenekler();
  s.maas = Chk_Maas->isChecked();
  s.kistel = Chk_Kistel->isChecked();
  s.ekders = Chk_Ekders->isChecked();
  s.fark = chk_Fark->isChecked();
  // The chosen periods are copied even while chk_Fark is unticked, so s.fark has to be looked at
  // together with them.
  s.farkNolari = Bordrolar::FarkNolari(BordroKutulari::seciliOgeler(*Cmb_Fark));
  // Trimmed for the list only; dipNotuYaz stores the text as typed.
  s.aciklama = TXT_ACIKLAMA->text().trimmed();
}

// Stores the footnote if the user may write and the box holds a note that was read or typed. A
// failure does not stop the caller, since the list takes its note from the options and not from
// the file.
void Frm_NetUcretListesi::dipNotuYaz() {
  if (!yazmaHakki_ || !dipNotOkundu_) return;
  QString hata;
  // The write comes first in the condition, so it is tried on each call; hataSoylendi_ only
  // silences further warnings. With a failing folder, taking a list warns once and closing the
  // window then stays quiet.
  if (NetUcret::DipNotYaz(klasor_, TXT_ACIKLAMA->text(), &hata) || hataSoylendi_) return;
  hataSoylendi_ = true;
  mvx::ui::warning(hata + QStringLiteral("\nDip not bu pencere kapanana kadar kullanılacak."), {}, this);
}

void Frm_NetUcretListesi::listeAlinacak() {
  // Reads the boxes once more, so the list runs with what is on screen even if a change sent no
  // signal.
  secenekleriAl();
  dipNotuYaz();
}

void Frm_NetUcretListesi::done(int sonuc) {
  // Runs before the base class ends the form, so that a warning still has this window as its
  // parent.
  dipNotuYaz();
  ListeFormu::done(sonuc);
}
