// The report designer's screens in the gallery, over a Rapor.mdb made from the template with a
// design of every element kind.
#include "galeri/DizaynEkranlari.h"

#include <QDir>
#include <QFile>
#include <QMenu>

#include "common/durum/Durum.h"
#include "common/VeritabaniAc.h"
#include "designer/DizaynDurumu.h"
#include "designer/DizaynVeritabani.h"
#include "designer/ekran/DizaynDiyaloglari.h"
#include "designer/ekran/GrupDiyaloglari.h"
#include "designer/ekran/FormatDiyaloglari.h"
#include "designer/ekran/frmDizayn.h"
#include "designer/ekran/frmEkranGirisi.h"
#include "designer/ekran/frmProperties.h"
#include "designer/ekran/frmSahaEkle.h"
#include "designer/ekran/frmFormulEkle.h"
#include "designer/ekran/frmSayfaAyarlari.h"
#include "designer/ekran/frmSuzgec.h"
#include "designer/ekran/YeniDizaynDiyaloglari.h"
#include "designer/DizaynDeposu.h"
#include "designer/DizaynKopyalama.h"
#include "designer/run/ekran/frmKriter.h"
#include "galeri/Galeri.h"
#include "platform/ui/CheckTree.h"

namespace Galeri {

namespace {

// Rapor.mdb of the gallery's program folder, with its screen inputs and a sample design (1).
void raporHazirla() {
  Dizayn::DizaynDurumu& d = Dizayn::dizaynDurumu();
  d.intKurumNo = qint16(durum().AktifKurumNo);
  d.intYil = qint16(durum().CalismaYili.toInt());
  d.intAy = qint16(durum().AktifAy);
  if (d.RaporDb.isOpen()) return;
  const QString yol = QDir(durum().ProgramYolu).filePath(QStringLiteral("Rapor.mdb"));
  if (!QFile::exists(yol)) {
    const auto sablon = genelmodule::SablonBul(QStringLiteral("Rapor.mdx"));
    if (!sablon || !QFile::copy(*sablon, yol)) return;
    QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner);
    // The gallery's own designs take the numbers of the template's standard designs.
    mvx::db::ScopedDatabase kopya(QStringLiteral("GaleriRaporDb"), yol, mvx::db::OpenMode::ReadWrite);
    for (const QString& tablo : Dizayn::DizaynTablolari()) kopya.db().execute(QStringLiteral("DELETE FROM ") + tablo);
  }
  const QString mds = QDir(durum().ProgramYolu).filePath(QStringLiteral("Rapor.mds"));
  if (!QFile::exists(mds) && QFile::copy(yol, mds)) QFile::setPermissions(mds, QFile::ReadOwner | QFile::WriteOwner);
  Dizayn::dizaynDurumu().yazmaHakki = true;
  const mvx::db::Database db = Dizayn::RaporDbAc(durum().ProgramYolu);
  if (db.lookup(QStringLiteral("SELECT 1 FROM TBLDIZAYN WHERE lngDizaynNo = 1")).isValid()) return;
  db.execute(QStringLiteral("INSERT INTO TBLDIZAYN (lngDizaynNo, txtDizaynAd, txtAciklama, bytSayfaTuru, bytDikeyYatay, "
                            "intSayfaGenisligi, intSayfaYuksekligi, intMarginUst, intMarginAlt, intMarginSol, intMarginSag, "
                            "intYukseklikSayfaBaslik, intYukseklikNakliYekun, intYukseklikDetay, intYukseklikSayfaSonu, "
                            "intYukseklikRaporSonu, lngGrupNo) VALUES (1, 'Personel Maaş Listesi', 'Aylık net ödemeler', 3, 0, "
                            "210, 297, 10, 10, 10, 10, 1500, 600, 300, 600, 1200, 0)"));
  db.execute(QStringLiteral("INSERT INTO TBLEKRANGIRIS (lngSiraNo, txtAd, bytTip, txtDeger) VALUES "
                            "(1000001, 'Onaylayan Müdür', 1, 'Ahmet Yılmaz'), (1000002, 'Ek Ödeme Katsayısı', 0, '1,25')"));
  db.execute(QStringLiteral("INSERT INTO TBLSAHA (lngDizaynNo, lngDizaynSahaNo, bytSection, bytTip, lngSahaNo, lngLeft, lngTop, "
                            "lngWidth, lngHeight, txtFontName, bytFontSize, bytVisible) VALUES "
                            "(1, 1, 2, 7, 1000001, 100, 0, 2000, 255, 'Arial', 8, 1), "
                            "(1, 2, 2, 7, 1000002, 2200, 0, 1500, 255, 'Arial', 8, 1)"));
  db.execute(QStringLiteral("INSERT INTO TBLFORMULBASLIK (lngFormulNo, txtAd, bytSifirla) VALUES (1000003, 'Ek Ödeme Farkı', 0)"));
  db.execute(QStringLiteral("INSERT INTO TBLFORMULDETAY (lngFormulNo, lngSiraNo, bytTip, dblSahaNo) VALUES (1000003, 1, 5, -1), "
                            "(1000003, 2, 7, 2163), (1000003, 3, 3, -1), (1000003, 4, 9, 1000002), (1000003, 5, 6, -1), "
                            "(1000003, 6, 2, -1), (1000003, 7, 10, 12.5)"));
  db.execute(QStringLiteral("INSERT INTO TBLGRUP (lngNo, txtKey, txtAd) VALUES (1, '0000000001', 'Maaş Listeleri'), "
                            "(2, '0000000001-0000000002', 'Fark Listeleri'), (3, '0000000003', 'İstatistikler')"));
  db.execute(QStringLiteral("UPDATE TBLDIZAYN SET lngGrupNo = 1 WHERE lngDizaynNo = 1"));
  db.execute(QStringLiteral("INSERT INTO TBLSUZGEC (lngDizaynNo, lngSiraNo, lngSahaNo) VALUES (1, 1, 2163), (1, 2, 1334)"));
}

// Design 2 of the gallery: an element of every kind in the five sections, the page-header title
// bold and centred, two detail elements selected.
void herTurdenDizayn() {
  const mvx::db::Database& db = Dizayn::dizaynDurumu().RaporDb;
  if (db.lookup(QStringLiteral("SELECT 1 FROM TBLDIZAYN WHERE lngDizaynNo = 2")).isValid()) return;
  db.execute(QStringLiteral("INSERT INTO TBLDIZAYN (lngDizaynNo, txtDizaynAd, txtAciklama, bytSayfaTuru, bytDikeyYatay, "
                            "intSayfaGenisligi, intSayfaYuksekligi, intMarginUst, intMarginAlt, intMarginSol, intMarginSag, "
                            "intYukseklikSayfaBaslik, intYukseklikNakliYekun, intYukseklikDetay, intYukseklikSayfaSonu, "
                            "intYukseklikRaporSonu, lngGrupNo) VALUES (2, 'Ek Ödeme Listesi', 'Her türden saha', 9, 0, "
                            "210, 297, 10, 10, 10, 10, 1201, 361, 301, 361, 901, 1)"));
  db.execute(QStringLiteral(
      "INSERT INTO TBLSAHA (lngDizaynNo, lngDizaynSahaNo, bytSection, bytTip, lngSahaNo, lngLeft, lngTop, lngWidth, lngHeight, "
      "txtFontName, bytFontSize, bytVisible, bytFontBold, bytAlignment) VALUES "
      "(2, 1, 0, 2, -1, 3000, 100, 5600, 300, 'Arial', 12, 1, 1, 2), "
      "(2, 2, 0, 6, 2, 9000, 500, 1700, 255, 'Arial', 8, 1, 0, 0), "
      "(2, 3, 0, 6, 3, 9000, 800, 1700, 255, 'Arial', 8, 1, 0, 0), "
      "(2, 4, 0, 3, -1, 100, 1100, 10800, 15, 'Arial', 8, 1, 0, 0), "
      "(2, 5, 2, 6, 1, 100, 0, 1100, 255, 'Arial', 8, 1, 0, 1), "
      "(2, 6, 2, 1, 2163, 1300, 0, 1800, 255, 'Arial', 8, 1, 0, 1), "
      "(2, 7, 2, 7, 1000001, 3200, 0, 2000, 255, 'Arial', 8, 1, 0, 0), "
      "(2, 8, 2, 5, 1000003, 5300, 0, 1800, 255, 'Arial', 8, 1, 0, 1), "
      "(2, 9, 2, 1, 1334, 7200, 0, 2200, 255, 'Arial', 8, 1, 0, 1), "
      "(2, 10, 1, 8, -1, 1300, 0, 1800, 255, 'Arial', 8, 1, 0, 1), "
      "(2, 11, 3, 8, -1, 1300, 0, 1800, 255, 'Arial', 8, 1, 0, 1), "
      "(2, 12, 4, 2, -1, 100, 100, 2000, 255, 'Arial', 8, 1, 1, 0), "
      "(2, 13, 4, 8, -1, 900, 400, 1800, 255, 'Arial', 8, 1, 1, 1), "
      "(2, 14, 4, 4, -1, 6000, 100, 3000, 700, 'Arial', 8, 1, 0, 0), "
      "(2, 15, 4, 7, 1000002, 2800, 400, 2000, 255, 'Arial', 8, 1, 0, 1)"));
  db.execute(QStringLiteral("INSERT INTO TBLMETIN (lngDizaynNo, lngDizaynSahaNo, txtMetin) VALUES "
                            "(2, 1, 'EK ÖDEME LİSTESİ'), (2, 12, 'Genel Toplam')"));
  db.execute(QStringLiteral("INSERT INTO TBLTOPLAM (lngDizaynNo, lngDizaynSahaNo, bytTip, lngToplanacakSaha) VALUES "
                            "(2, 10, 1, 6), (2, 11, 0, 6), (2, 13, 2, 6)"));
}

}  // namespace

void dizaynEkranlari() {
  Ekle({QStringLiteral("frmDizayn"), []() -> QWidget* {
          raporHazirla();
          herTurdenDizayn();
          auto* f = new Dizayn::frmDizayn;
          f->Ac(2);
          f->secim().gecerliBolum = Dizayn::Detay;
          f->depo().colSecilenler = {6, 8};
          f->OrganizeToolbar();
          return f;
        }});
  Ekle({QStringLiteral("mnuGezen"), []() -> QWidget* {
          // The selection menu of one detail field, over the window that builds it.
          raporHazirla();
          herTurdenDizayn();
          static Dizayn::frmDizayn* pencere = nullptr;
          if (!pencere) pencere = new Dizayn::frmDizayn;
          pencere->Ac(2);
          pencere->secim().gecerliBolum = Dizayn::Detay;
          pencere->depo().colSecilenler = {6};
          pencere->depo().colKopyalananlar = {6};
          QMenu* m = pencere->mnuGezen();
          m->setParent(nullptr, Qt::Popup);
          return m;
        }});
  for (int islem : {0, 1, 2})
    Ekle({islem == 0 ? QStringLiteral("frmRaporSecim") : QStringLiteral("frmRaporSecim-%1").arg(islem), [islem]() -> QWidget* {
            raporHazirla();
            auto* f = new Dizayn::frmRaporSecim;
            f->bytIslem = islem;
            f->yukle();
            return f;
          }});
  for (int islem : {0, 1, 2})
    Ekle({islem == 0 ? QStringLiteral("frmDizaynAktarim") : QStringLiteral("frmDizaynAktarim-%1").arg(islem), [islem]() -> QWidget* {
            raporHazirla();
            auto* f = new Dizayn::frmDizaynAktarim;
            f->bytIslem = islem;
            f->yukle();
            return f;
          }});
  Ekle({QStringLiteral("frmAktarimSahaAdi"), []() -> QWidget* {
          raporHazirla();
          return new Dizayn::frmAktarimSahaAdi(1, QStringLiteral("Net Ödenen"), {});
        }});
  Ekle({QStringLiteral("frmSecenekler"), []() -> QWidget* {
          raporHazirla();
          auto* f = new Dizayn::frmSecenekler;
          f->yukle();
          return f;
        }});
  Ekle({QStringLiteral("frmGrup"), []() -> QWidget* {
          raporHazirla();
          auto* f = new Dizayn::frmGrup;
          f->yukle();
          return f;
        }});
  Ekle({QStringLiteral("frmYeniDizayn"), []() -> QWidget* {
          raporHazirla();
          auto* f = new Dizayn::frmYeniDizayn;
          f->yukle();
          return f;
        }});
  Ekle({QStringLiteral("frmFarkliKaydet"), []() -> QWidget* {
          raporHazirla();
          Dizayn::dizaynDurumu().AktifDizaynNo = 1;
          static Dizayn::DizaynDeposu depo;
          depo = Dizayn::DizaynDeposu(Dizayn::dizaynDurumu().RaporDb);
          auto* f = new Dizayn::frmFarkliKaydet(depo);
          f->yukle();
          f->trvGrup()->checkTag(2);
          return f;
        }});
  Ekle({QStringLiteral("frmSayfaAyarlari"), []() -> QWidget* {
          raporHazirla();
          Dizayn::dizaynDurumu().AktifDizaynNo = 1;
          static Dizayn::DizaynDeposu depo;
          depo = Dizayn::DizaynDeposu(Dizayn::dizaynDurumu().RaporDb);
          depo.DizaynYukle(1);
          auto* f = new Dizayn::frmSayfaAyarlari(&depo);
          f->bytIslem = 2;
          f->yukle();
          return f;
        }});
  Ekle({QStringLiteral("frmEkranGirisi"), []() -> QWidget* {
          raporHazirla();
          Dizayn::dizaynDurumu().AktifDizaynNo = 1;
          static Dizayn::DizaynDeposu depo;
          depo = Dizayn::DizaynDeposu(Dizayn::dizaynDurumu().RaporDb);
          depo.DizaynYukle(1);
          auto* f = new Dizayn::frmEkranGirisi(depo);
          f->yukle();
          return f;
        }});
  Ekle({QStringLiteral("frmFormulEkle"), []() -> QWidget* {
          raporHazirla();
          Dizayn::dizaynDurumu().AktifDizaynNo = 1;
          static Dizayn::DizaynDeposu depo;
          depo = Dizayn::DizaynDeposu(Dizayn::dizaynDurumu().RaporDb);
          depo.DizaynYukle(1);
          auto* f = new Dizayn::frmFormulEkle(depo);
          f->yukle();
          return f;
        }});
  Ekle({QStringLiteral("frmSabitDeger"), []() -> QWidget* {
          raporHazirla();
          static Dizayn::DizaynDeposu depo;
          auto* editor = new Dizayn::frmFormulEkle(depo);  // the editor the dialog answers to
          auto* f = new Dizayn::frmSabitDeger(*editor);
          QObject::connect(f, &QObject::destroyed, [editor] { delete editor; });
          return f;
        }});
  Ekle({QStringLiteral("frmFormulAdi"), []() -> QWidget* {
          raporHazirla();
          static Dizayn::DizaynDeposu depo;
          auto* editor = new Dizayn::frmFormulEkle(depo);  // the editor the dialog answers to
          auto* f = new Dizayn::frmFormulAdi(*editor);
          QObject::connect(f, &QObject::destroyed, [editor] { delete editor; });
          return f;
        }});
  for (const char* ad : {"frmFormatNumber", "frmFormatDate", "frmFormatFont", "frmMetinEkle"})
    Ekle({QString::fromLatin1(ad), [ad]() -> QWidget* {
            raporHazirla();
            static Dizayn::DizaynDeposu depo;
            depo = Dizayn::DizaynDeposu(Dizayn::dizaynDurumu().RaporDb);
            depo.DizaynYukle(1);
            depo.colSecilenler = {2};
            const QLatin1String n(ad);
            if (n == QLatin1String("frmFormatNumber")) {
              auto* f = new Dizayn::frmFormatNumber(depo);
              f->yukle();
              return f;
            }
            if (n == QLatin1String("frmFormatDate")) {
              auto* f = new Dizayn::frmFormatDate(depo);
              f->yukle();
              return f;
            }
            if (n == QLatin1String("frmFormatFont")) {
              auto* f = new Dizayn::frmFormatFont(depo);
              f->yukle();
              return f;
            }
            auto* f = new Dizayn::frmMetinEkle(depo);
            f->txttxtMetin()->setText(QStringLiteral("T.C. Çalışma ve Sosyal Güvenlik Bakanlığı"));
            return f;
          }});
  Ekle({QStringLiteral("frmSahaEkle"), []() -> QWidget* {
          raporHazirla();
          static Dizayn::DizaynDeposu depo;
          depo = Dizayn::DizaynDeposu(Dizayn::dizaynDurumu().RaporDb);
          depo.DizaynYukle(1);
          auto* f = new Dizayn::frmSahaEkle(depo);
          f->TreeYukle();
          return f;
        }});
  Ekle({QStringLiteral("frmProperties"), []() -> QWidget* {
          raporHazirla();
          static Dizayn::DizaynDeposu depo;
          depo = Dizayn::DizaynDeposu(Dizayn::dizaynDurumu().RaporDb);
          depo.DizaynYukle(1);
          depo.colSecilenler = {1};
          auto* f = new Dizayn::frmProperties(depo);
          f->UpdateForm();
          return f;
        }});
  Ekle({QStringLiteral("frmSuzgec"), []() -> QWidget* {
          raporHazirla();
          Dizayn::dizaynDurumu().AktifDizaynNo = 1;
          auto* f = new Dizayn::frmSuzgec;
          f->yukle();
          return f;
        }});
  Ekle({QStringLiteral("frmPath"), []() -> QWidget* { return new Dizayn::frmPath(durum().ProgramYolu); }});
  Ekle({QStringLiteral("frmKriter"), []() -> QWidget* {
          raporHazirla();
          auto* f = new Dizayn::Calisma::frmKriter(1);
          f->bytAnaMenuden = 1;
          f->yukle();
          return f;
        }});
}

}  // namespace Galeri
