#include "shell/AyDegisimi.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <exception>
#include <vector>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/durum/ProgramDonemi.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/VeritabaniAcma.h"
#include "common/Program.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/EkranAcici.h"
#include "shell/EkranKaydi.h"

namespace Kabuk {

namespace {

struct AcikEkran {
  QPointer<QWidget> ekran;
  QString formAdi;
  QVariantMap ozellikler;
  EkranHaklari haklar;
  QPointer<QWidget> sahip;
  // Follows the period: every screen of the registry unless declared period-free there; a screen
  // that marks itself (its kind of month) always.
  bool donemeBagli() const {
    return AyaBagliMi(ekran) || Ekranlar::DonemdenBagimsizNedeni(formAdi).isEmpty();
  }
};

struct AcikEkranlar {
  std::vector<AcikEkran> liste;
  // The open screens, in the order they were opened; only those that follow the period when
  // `hepsi` is false.
  std::vector<AcikEkran> acik(bool hepsi) {
    std::erase_if(liste, [](const AcikEkran& e) { return e.ekran.isNull(); });
    std::vector<AcikEkran> l;
    for (const AcikEkran& e : liste)
      if ((hepsi || e.donemeBagli()) && e.ekran->isVisible()) l.push_back(e);
    return l;
  }
};

AcikEkranlar& acikEkranlar() { return program().nesne<AcikEkranlar>(); }

// The month change of the main window in use.
struct AyDegistirici {
  QPointer<QWidget> anaPencere;
  std::function<void(int)> degistir;
  std::function<void()> goster;
};
AyDegistirici& ayDegistirici() { return program().nesne<AyDegistirici>(); }

bool ayiGorur(AyTuru tur, int ay) {
  switch (tur) {
    case AyTuru::TakvimAyi: return ay >= 1 && ay <= 12;
    case AyTuru::FarkDonemi: return ay >= 13;
    case AyTuru::Hepsi: break;
  }
  return true;
}

bool ayiGorur(const QWidget* ekran, int ay) { return ayiGorur(AyaBagliTuru(ekran), ay); }

// The period in force, as far as a screen's data are concerned.
struct DonemAnahtari {
  int kurumNo = 0;
  QString yil;
  int ay = 0;
  QString kullanici;
  QString bordroDosyasi;
  static DonemAnahtari simdi() {
    const Durum& d = durum();
    return {d.AktifKurumNo, d.CalismaYili, d.AktifAy, d.AktifKullanici,
            d.BordroDb.isOpen() ? QFileInfo(d.BordroDb.filePath()).absoluteFilePath() : QString()};
  }
};

bool ayDegistiSlotuVar(const QWidget* ekran) { return ekran->metaObject()->indexOfMethod("AyDegisti()") >= 0; }

// A caption that names the month shown ("PERSONEL BİLGİ GİRİŞİ - OCAK/2026", genelmodule::
// FormCaption) names the month in force after a month change; any other caption stays.
QString AyliBaslik(const QString& baslik, const DonemAnahtari& once, const DonemAnahtari& sonra) {
  const QString eski = QStringLiteral(" - ") + Module_Ortak::AyAdiGetir(once.ay) + u'/' + once.yil.left(4);
  if (!baslik.endsWith(eski)) return baslik;
  return baslik.left(baslik.size() - eski.size()) + QStringLiteral(" - ") + Module_Ortak::AyAdiGetir(sonra.ay) + u'/' +
         sonra.yil.left(4);
}

// Whether a window said to be maximised fills its screen's free area: without a window manager
// the request to maximise is never carried out, and a window the officer moved and sized there
// still says it is maximised.
bool ekraniKapliyor(const QWidget* ekran) {
  const QScreen* ekranAlani = ekran->screen();
  if (!ekranAlani) return true;
  const QRect alan = ekranAlani->availableGeometry();
  const QRect cerceve = ekran->frameGeometry();
  constexpr int kPay = 16;  // a frame the window system draws differently
  return cerceve.width() + kPay >= alan.width() && cerceve.height() + kPay >= alan.height();
}

// A screen closed for the change, to be opened anew with its request where it was.
struct KapatilanEkran {
  AcikEkran ekran;
  QRect yer;                     // its place and size when not maximised
  QMargins cerceve;              // the window system's frame around it there
  bool buyuk = false;            // it was maximised
  AyTuru tur = AyTuru::Hepsi;   // the kind of month it serves
  const QWidget* kimlik = nullptr;  // the closed window (perhaps deleted since), to know its own screens
  const QWidget* sahip = nullptr;   // its owner when it was closed
  QVariant kisi;                    // the person it showed (its GosterilenKisi()), if it tells
  static KapatilanEkran of(const AcikEkran& e) {
    const bool buyuk = (e.ekran->isMaximized() || e.ekran->isFullScreen()) && ekraniKapliyor(e.ekran);
    QVariant kisi;
    if (e.ekran->metaObject()->indexOfMethod("GosterilenKisi()") >= 0)
      QMetaObject::invokeMethod(e.ekran, "GosterilenKisi", Qt::DirectConnection, Q_RETURN_ARG(QVariant, kisi));
    return {e,      buyuk ? e.ekran->normalGeometry() : e.ekran->geometry(),
            mvx::ui::frameMargins(e.ekran), buyuk,  AyaBagliTuru(e.ekran),
            e.ekran.data(), e.sahip.data(), kisi};
  }
};

// Opens the closed screen anew with its request, as it was: maximised, or with its size and place
// (kept on the screen); on the same period (`ayniDonem`: its data and month as they were) on the
// person it showed, when it tells which (GosterilenKisi) and he is still there (KisiyeDon).
// The state and place are given before the screen is shown: a window mapped maximised (as a screen
// that maximises itself when made is) and then asked to be a window again, or placed and then
// moved, is left as it was mapped by a window manager that has not yet taken it over.
void yenidenAc(const KapatilanEkran& k, bool ayniDonem) {
  const AcikEkran& e = k.ekran;
  EkranAc(e.formAdi, e.ozellikler, e.haklar, false, e.sahip, [&k, ayniDonem, sahip = e.sahip](QWidget* ekran) {
    if (ayniDonem && k.kisi.isValid() && ekran->metaObject()->indexOfMethod("KisiyeDon(QVariant)") >= 0)
      QMetaObject::invokeMethod(ekran, "KisiyeDon", Qt::DirectConnection, Q_ARG(QVariant, k.kisi));
    if (k.buyuk) {
      ekran->setWindowState((ekran->windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
      return;
    }
    ekran->setWindowState(ekran->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    if (k.yer.isValid())
      mvx::ui::placeAt(ekran, k.yer, k.cerceve);
    else
      mvx::ui::placeWhenShown(ekran, sahip);
  });
}

// The name of a screen in a message.
QString ekranAdi(const QWidget* ekran) {
  const QString baslik = ekran->windowTitle().trimmed();
  return baslik.isEmpty() ? ekran->objectName() : baslik;
}

// The save question of a screen asked before the period changes: it names the screen and the change.
mvx::ui::MessageRequest degisimSorusu(DonemDegisimi tur, const QWidget* ekran, mvx::ui::MessageRequest soru) {
  QString neden;
  switch (tur) {
    case DonemDegisimi::Ay: neden = QStringLiteral("Çalışılan ay değiştirilecek."); break;
    case DonemDegisimi::Kurum: neden = QStringLiteral("Kurum değiştirilecek."); break;
    case DonemDegisimi::Kullanici: neden = QStringLiteral("Kullanıcı değiştirilecek."); break;
    case DonemDegisimi::Yil: neden = QStringLiteral("Çalışılan yıl değiştirilecek."); break;
  }
  soru.text = QStringLiteral("\"%1\" ekranında kaydedilmemiş değişiklikler var. %2\n\n%3")
                  .arg(ekranAdi(ekran), neden, soru.text);
  return soru;
}

// What a Cancel (or a save that failed) of a screen's question leaves: the period as it was.
void degismediMesaji(DonemDegisimi tur, QWidget* ekran) {
  QString ne;
  switch (tur) {
    case DonemDegisimi::Ay: ne = QStringLiteral("Çalışılan ay"); break;
    case DonemDegisimi::Kurum: ne = QStringLiteral("Kurum"); break;
    case DonemDegisimi::Kullanici: ne = QStringLiteral("Kullanıcı"); break;
    case DonemDegisimi::Yil: ne = QStringLiteral("Çalışılan yıl"); break;
  }
  mvx::ui::showMessage({QStringLiteral("%1 değiştirilmedi: \"%2\" ekranındaki değişiklikler ekranda duruyor.")
                            .arg(ne, ekranAdi(ekran)),
                        QString(), mvx::ui::Icon::Information},
                       ekran);
}

// Opens the closed screens anew, except those whose owner was closed with them (a screen another
// screen opened belongs to that screen, which opens it again when it needs it).
void yenidenAc(const std::vector<KapatilanEkran>& kapatilanlar, const std::function<bool(const KapatilanEkran&)>& acilsin,
               bool ayniDonem) {
  std::vector<const QWidget*> kapali;
  for (const KapatilanEkran& k : kapatilanlar) kapali.push_back(k.kimlik);
  for (const KapatilanEkran& k : kapatilanlar) {
    const bool sahipGitti = k.sahip && (!k.ekran.sahip || std::find(kapali.begin(), kapali.end(), k.sahip) != kapali.end());
    if (sahipGitti) continue;
    if (acilsin(k)) yenidenAc(k, ayniDonem);
  }
}

}  // namespace

void AcikEkranEkle(QWidget* ekran, const QString& formAdi, const QVariantMap& ozellikler, const EkranHaklari& haklar,
                   QWidget* sahip) {
  acikEkranlar().liste.push_back({ekran, formAdi, ozellikler, haklar, sahip});
}

bool DonemiDegistir(DonemDegisimi tur, const std::function<void()>& degistir, QWidget* degistiren) {
  const bool kullanici = tur == DonemDegisimi::Kullanici;
  std::vector<AcikEkran> ekranlar = acikEkranlar().acik(kullanici);
  // The window whose menu changes the month is asked too, last, after the screens behind it.
  std::vector<QPointer<QWidget>> sorulacak;
  for (const AcikEkran& e : ekranlar)
    if (e.ekran != degistiren) sorulacak.push_back(e.ekran);
  if (AyaBagliMi(degistiren)) sorulacak.push_back(degistiren);
  for (const QPointer<QWidget>& e : sorulacak) {
    if (!e) continue;
    mvx::ui::FormBehavior* davranis = mvx::ui::FormBehavior::of(e);
    if (davranis && !davranis->confirmLeave(degisimSorusu(tur, e, davranis->saveQuestion()))) {
      if (e) degismediMesaji(tur, e);
      return false;
    }
  }

  // The screens that follow the period are closed before the period changes, in the period they
  // show: whatever a screen does on closing (its own question, a save of the row being typed, its
  // state file) goes into that period, never into the next. Only a month menu's change leaves a
  // screen with its own AyDegisti() slot open (it shows the new month itself). A screen that
  // refuses to close keeps the period: the screens closed before it open again as they were.
  std::vector<KapatilanEkran> kapatilanlar;
  for (const AcikEkran& e : ekranlar) {
    if (!e.ekran || e.ekran == degistiren || !e.donemeBagli()) continue;
    if (tur == DonemDegisimi::Ay && ayDegistiSlotuVar(e.ekran)) continue;
    const KapatilanEkran k = KapatilanEkran::of(e);
    if (!e.ekran->close()) {
      // Its own question answered Cancel, or a work of it still running: said, not left silent.
      mvx::ui::showMessage({QStringLiteral("\"%1\" ekranı kapanmadığı için çalışılan dönem değiştirilmedi.")
                                .arg(e.ekran->windowTitle().trimmed()),
                            QString(), mvx::ui::Icon::Information},
                           e.ekran);
      yenidenAc(kapatilanlar, [](const KapatilanEkran&) { return true; }, true);
      return false;
    }
    kapatilanlar.push_back(k);
  }

  const DonemAnahtari once = DonemAnahtari::simdi();
  degistir();
  const DonemAnahtari sonra = DonemAnahtari::simdi();
  const bool kullaniciDegisti = sonra.kullanici != once.kullanici;
  const bool veriDegisti = sonra.kurumNo != once.kurumNo || sonra.yil != once.yil ||
                           sonra.bordroDosyasi != once.bordroDosyasi;
  // A month menu shows its month anew even when it was the month in force.
  const bool ayDegisti = tur == DonemDegisimi::Ay || sonra.ay != once.ay;
  const bool degisti = kullaniciDegisti || veriDegisti || ayDegisti;

  // The closed screens show the period in force (the same one when the change was given up);
  // none opens for another user (the screen held the rights of the one who opened it) or for a
  // month of a kind it does not serve.
  yenidenAc(kapatilanlar, [&](const KapatilanEkran& k) { return !kullaniciDegisti && ayiGorur(k.tur, sonra.ay); },
            !veriDegisti && sonra.ay == once.ay);
  if (!degisti) return false;

  for (const AcikEkran& e : ekranlar) {
    if (!e.ekran || e.ekran == degistiren || !e.ekran->isVisible()) continue;
    // Another user: the screen holds the rights of the one who opened it.
    if (kullaniciDegisti || !ayiGorur(e.ekran, sonra.ay)) {
      e.ekran->close();
      continue;
    }
    if (!e.donemeBagli()) continue;
    // Left open for its own slot: it shows the new month itself, and its caption names it.
    if (!veriDegisti && ayDegistiSlotuVar(e.ekran)) {
      const QString baslik = e.ekran->windowTitle();
      QMetaObject::invokeMethod(e.ekran, "AyDegisti", Qt::DirectConnection);
      if (e.ekran && e.ekran->windowTitle() == baslik) e.ekran->setWindowTitle(AyliBaslik(baslik, once, sonra));
      continue;
    }
    const KapatilanEkran k = KapatilanEkran::of(e);
    if (e.ekran->close()) yenidenAc(k, false);
  }
  return true;
}

void AyDegistiriciKaydet(QWidget* anaPencere, std::function<void(int ay)> degistirici, std::function<void()> goster) {
  ayDegistirici() = {anaPencere, std::move(degistirici), std::move(goster)};
}

bool AyDegistiriciVar() {
  const AyDegistirici& d = ayDegistirici();
  return d.anaPencere && d.degistir;
}

bool AyaGec(int ay) {
  if (!AyDegistiriciVar()) return false;
  const std::function<void(int)> degistir = ayDegistirici().degistir;
  degistir(ay);
  return true;
}

bool YeniYilaGec(int yil) {
  if (!AyDegistiriciVar()) return false;
  const int eskiYil = durum().donem.yil();
  const bool degisti = DonemiDegistir(DonemDegisimi::Yil, [yil, eskiYil] {
    genelmodule::CloseBordroDb();
    ProgramDonemi::YeniYilaGec(yil);
    if (!genelmodule::OpenBordroDb()) {
      // The new year's database cannot be opened: the year that was in force stays.
      ProgramDonemi::YeniYilaGec(eskiYil, 12);
      genelmodule::OpenBordroDb();
    }
    try {
      ProgramDonemi::NesneleriYukle(DonemOlayi::AyDegisti);
    } catch (const mvx::ui::ProgramEndRequested&) {
      throw;
    } catch (const std::exception& hata) {
      mvx::ui::showMessage({QStringLiteral("Yeni yılın ay bilgileri okunamadı: %1").arg(QString::fromUtf8(hata.what())),
                            QString(), mvx::ui::Icon::Critical});
    }
  });
  const AyDegistirici& d = ayDegistirici();
  if (d.anaPencere && d.goster) d.goster();
  return degisti;
}

}  // namespace Kabuk
