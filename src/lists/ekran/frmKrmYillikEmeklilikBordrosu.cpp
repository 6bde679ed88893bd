/*
 * Drives the yearly pension summary by institution. Motor loads the institutions before the
 * KurumListeFormu base takes references to them, the boxes start from the list's own default
 * options, and after that each change flows back through secenekleriAl. The hazir_ flag holds that
 * path shut until all widgets exist. denetle and calistir pass the current period to the list,
 * which by then holds the latest choices.
 */
#include "lists/ekran/frmKrmYillikEmeklilikBordrosu.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/Komut.h"
#include "lists/KrmSozlesmeliIcmal.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/ekran/BordroKutulari.h"

frmKrmYillikEmeklilikBordrosuDetay::Motor::Motor() { liste.kurumSecimi().KurumYukle(durum().SabitDb); }

frmKrmYillikEmeklilikBordrosu::frmKrmYillikEmeklilikBordrosu(const EkranHaklari& haklar, QWidget* parent)
    : KurumListeFormu(haklar, YillikEmekli::kKurumFormAdi, QStringLiteral("YILLIK EMEKLİLİK BORDROSU KURUMLAR İCMALİ"),
                      Motor::liste.kurumSecimi().kurumlar(), Motor::liste.kurumSecimi().secim(), 1, parent) {
  // Read only for the starting ticks, so the defaults live in the list and not in this form.
  const YillikEmekli::Secenekler& s = liste().secenekler();
  QGroupBox* maas = BordroKutulari::cerceve(secenekCercevesi(), QStringLiteral("fraMaasSecenekleri"),
                                            QStringLiteral("Maaş Seçenekleri"));
  auto kutu = [&](const QString& ad, const QString& yazi, bool isaretli) {
    auto* k = new QCheckBox(yazi, maas);
    k->setObjectName(ad);
    k->setChecked(isaretli);
    // addWidget with a stretch and an alignment belongs to the box layout, not to QLayout, hence
    // the cast.
    static_cast<QVBoxLayout*>(maas->layout())->addWidget(k, 0, Qt::AlignLeft);
    return k;
  };
  chkBagimsizEmekli = kutu(QStringLiteral("chkBagimsizEmekli"), QStringLiteral("Bağımsız Girilen Emekli Kesenekleri"), s.bagimsiz);
  Chk_Maas = kutu(QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş Dahil"), s.kaynak.maas);
  Chk_Kistel = kutu(QStringLiteral("Chk_Kıstel"), QStringLiteral("Kıstel Maaş Dahil"), s.kaynak.kistel);
  Chk_Terfi = kutu(QStringLiteral("Chk_Terfi"), QStringLiteral("Terfi Dahil"), s.kaynak.terfi);
  QGroupBox* fark = BordroKutulari::cerceve(secenekCercevesi(), QStringLiteral("fraFarkSecenekleri"),
                                            QStringLiteral("Fark Seçenekleri"));
  chk_Fark = new QCheckBox(QStringLiteral("Fark Dahil"), fark);
  chk_Fark->setObjectName(QStringLiteral("chk_Fark"));
  chk_Fark->setChecked(s.kaynak.fark);
  fark->layout()->addWidget(chk_Fark);
  Cmb_Fark = BordroKutulari::cokluSecimListesi(QStringLiteral("Cmb_Fark"), fark);
  // Room for about five lines of text: with a font height of 16 the limit is 5 * 16 + 8 = 88
  // pixels.
  Cmb_Fark->setMaximumHeight(Cmb_Fark->fontMetrics().height() * 5 + 8);
  fark->layout()->addWidget(Cmb_Fark);
  // Wrapped on its own so that an unreadable period list gives a warning and the form still opens,
  // with Cmb_Fark left unfilled.
  Komut::Calistir(QStringLiteral("frmKrmYillikEmeklilikBordrosu:FarkListesiYukle"),
                  [&] { BordroKutulari::listeyiDoldur(*Cmb_Fark, Bordrolar::YillikFarkListesi(durum().BordroDb)); },
                  Komut::HataDavranisi::Uyari, this);
  BordroKutulari::genisligiAyarla(*Cmb_Fark);
  secenekDuzeni()->addWidget(maas);
  secenekDuzeni()->addWidget(fark);
  secenekDuzeni()->addStretch(1);

  // Each box that really changes from ticked to unticked sends its own toggled signal, so
  // secenekleriAl may run up to four times before the call at the end. That last call is needed
  // when none of the four was ticked, because then no other signal is sent.
  connect(chkBagimsizEmekli, &QCheckBox::toggled, this, [this](bool isaretli) {
    if (isaretli)
      for (QCheckBox* k : {Chk_Maas, Chk_Kistel, Chk_Terfi, chk_Fark}) k->setChecked(false);
    secenekleriAl();
  });
  for (QCheckBox* k : {Chk_Maas, Chk_Kistel, Chk_Terfi, chk_Fark})
    connect(k, &QCheckBox::toggled, this, [this] { secenekleriAl(); });
  connect(Cmb_Fark, &QListWidget::itemSelectionChanged, this, [this] { secenekleriAl(); });
  // Must come after the last widget is filled; the call below then stores the first full set of
  // choices.
  hazir_ = true;
  secenekleriAl();
}

void frmKrmYillikEmeklilikBordrosu::secenekleriAl() {
  if (!hazir_) return;
  YillikEmekli::Secenekler& s = liste().secenekler();
  s.bagimsiz = chkBagimsizEmekli->isChecked();
  s.kaynak.maas = Chk_Maas->isChecked();
  s.kaynak.kistel = Chk_Kistel->isChecked();
  s.kaynak.terfi = Chk_Terfi->isChecked();
  s.kaynak.fark = chk_Fark->isChecked();
  // The chosen periods are stored whether or not chk_Fark is ticked; the switch itself travels
  // separately in s.kaynak.fark.
  s.kaynak.farkNolari = Bordrolar::FarkNolari(BordroKutulari::seciliOgeler(*Cmb_Fark));
}

// Uses Motor::liste because liste() cannot be called from a const method.
QString frmKrmYillikEmeklilikBordrosu::denetle() const { return Motor::liste.denetle(durum().donem); }

// Unlike the contract-staff summary, this list is given the copy count. The function passed last
// is borrowed from SozlesmeliIcmal, which is why that header is included.
IcraListeleri::KrmSonuc frmKrmYillikEmeklilikBordrosu::calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) {
  return liste().Yazdir(durum().donem, nusha, ilerleme, &SozlesmeliIcmal::SaltOkunurKurumDonemi);
}
