#include "designer/DizaynAktarimi.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <map>
#include <optional>

#include "designer/DizaynHatasi.h"
#include "designer/DizaynKayitlari.h"
#include "designer/DizaynKopyalama.h"
#include "designer/DizaynVeritabani.h"
#include "platform/db/Attach.h"
#include "platform/db/DbError.h"
#include "platform/db/UnitOfWork.h"
#include "platform/io/SharedFile.h"
#include "platform/text/Turkish.h"

namespace Dizayn {

using mvx::db::Cursor;

namespace {

const QString kAktarimSemasi = QStringLiteral("diger");
const QString kBozukAktarimDosyasi = QStringLiteral(" dosyası bozuk; dizaynlar yüklenemedi. Rapor dizaynlarınız değiştirilmedi.");
const QString kTekrarliAd = QStringLiteral("Bu isimde başka bir bilgi vardır,aynı isimde iki farklı bilgi tanımlanamaz!");

QString nitelikli(const QString& sema, const char* tablo) { return mvx::db::qualifiedName(sema, QLatin1String(tablo)); }

// The formulas and screen inputs of `sema` that the designs use: the formula and screen-input
// elements, the formulas their formulas name (kind 8 tokens, followed to the end) and the inputs
// those formulas name (kind 9 tokens).
void kullanilanlar(const mvx::db::Database& db, const QString& sema, const QList<qint32>& dizaynlar, QList<qint32>& formuller,
                   QList<qint32>& girisler) {
  QSet<qint32> f, g;
  QList<qint32> bekleyen;
  QStringList yerler;
  mvx::db::Params nolar;
  for (qint32 d : dizaynlar) {
    yerler << QStringLiteral("?");
    nolar.add(d);
  }
  if (!dizaynlar.isEmpty())
    for (Cursor c = db.query(QStringLiteral("SELECT bytTip, lngSahaNo FROM %1 WHERE lngDizaynNo IN (%2) AND bytTip IN (5, 7) "
                                            "ORDER BY lngDizaynNo, lngDizaynSahaNo")
                                 .arg(nitelikli(sema, "TBLSAHA"), yerler.join(u',')),
                             nolar);
         c.next();) {
      const qint32 no = c.value(1).toInt();
      if (c.value(0).toInt() == Formul) {
        if (!f.contains(no)) bekleyen << no;
        f.insert(no);
      } else {
        g.insert(no);
      }
    }
  while (!bekleyen.isEmpty()) {
    const qint32 no = bekleyen.takeFirst();
    for (Cursor c = db.query(QStringLiteral("SELECT bytTip, dblSahaNo FROM %1 WHERE lngFormulNo = ? AND bytTip IN (8, 9)")
                                 .arg(nitelikli(sema, "TBLFORMULDETAY")),
                             {no});
         c.next();) {
      // A number that names nothing (1e300, NaN in a foreign file) is passed over: it brings no
      // formula or entry along.
      const std::optional<qint32> n = clsFormulDetay{0, 0, c.value(0).toInt(), c.value(1).toDouble()}.no();
      if (!n) continue;
      if (c.value(0).toInt() == FormulOgesiTipi) {
        if (!f.contains(*n)) bekleyen << *n;
        f.insert(*n);
      } else {
        g.insert(*n);
      }
    }
  }
  formuller = f.values();
  girisler = g.values();
  std::sort(formuller.begin(), formuller.end());
  std::sort(girisler.begin(), girisler.end());
}

}  // namespace

QList<ListelenenDizayn> DizaynlariListele(const mvx::db::Database& db) {
  QList<ListelenenDizayn> l;
  for (Cursor c = db.query(QStringLiteral("SELECT lngDizaynNo, txtDizaynAd, txtAciklama FROM TBLDIZAYN ORDER BY rowid")); c.next();)
    l << ListelenenDizayn{c.value(0).toInt(), c.isNull(1) ? QString() : c.value(1).toString(),
                          c.isNull(2) ? QString() : c.value(2).toString()};
  return l;
}

QList<AktarilanDizayn> DizaynlariAktar(const mvx::db::Database& rapor, const QList<SecilenDizayn>& dizaynlar,
                                       const QString& klasor, const QDate& bugun) {
  const QString hedef = QDir(klasor).filePath(QString::fromLatin1(kAktarimDb));
  const QString gecici = hedef + QStringLiteral(".yeni");
  QFile::remove(gecici);
  DizaynVeritabaniOlustur(gecici);
  QList<AktarilanDizayn> sonuc;
  try {
    mvx::db::AttachedDatabase diger(rapor, kAktarimSemasi, gecici, mvx::db::AttachMode::ReadWrite);
    mvx::db::UnitOfWork is(rapor);
    QList<qint32> nolar;
    for (const SecilenDizayn& s : dizaynlar) nolar << s.no;
    const QList<qint32> yeniNolar = DizaynlariKopyala(rapor, QStringLiteral("main"), kAktarimSemasi, nolar, bugun);
    for (qsizetype i = 0; i < dizaynlar.size(); ++i) sonuc << AktarilanDizayn{dizaynlar[i].ad, yeniNolar[i]};
    QList<qint32> formuller, girisler;
    kullanilanlar(rapor, QStringLiteral("main"), nolar, formuller, girisler);
    for (qint32 f : std::as_const(formuller)) {
      rapor.execute(QStringLiteral("INSERT INTO %1 (lngFormulNo, txtAd, bytSifirla) SELECT lngFormulNo, txtAd, bytSifirla FROM "
                                   "TBLFORMULBASLIK WHERE lngFormulNo = ?")
                        .arg(nitelikli(kAktarimSemasi, "TBLFORMULBASLIK")),
                    {f});
      rapor.execute(QStringLiteral("INSERT INTO %1 (lngFormulNo, lngSiraNo, bytTip, dblSahaNo) SELECT lngFormulNo, lngSiraNo, bytTip, "
                                   "dblSahaNo FROM TBLFORMULDETAY WHERE lngFormulNo = ?")
                        .arg(nitelikli(kAktarimSemasi, "TBLFORMULDETAY")),
                    {f});
    }
    for (qint32 g : std::as_const(girisler))
      rapor.execute(QStringLiteral("INSERT INTO %1 (lngSiraNo, txtAd, bytTip, txtDeger) SELECT lngSiraNo, txtAd, bytTip, txtDeger "
                                   "FROM TBLEKRANGIRIS WHERE lngSiraNo = ?")
                        .arg(nitelikli(kAktarimSemasi, "TBLEKRANGIRIS")),
                    {g});
    is.commit();
  } catch (...) {
    QFile::remove(gecici);
    throw;
  }
  // In place of the old file only now, in one step.
  // One rename over the name: a link put there is replaced, never written through.
  if (QString hata; !mvx::io::renameOver(gecici, hedef, &hata)) {
    QFile::remove(gecici);
    throw DizaynHatasi(QDir::toNativeSeparators(hedef) + QStringLiteral(" dosyası yazılamadı.\n") + hata,
                       QStringLiteral("Aktarım İşlemi"));
  }
  return sonuc;
}

QString IsimKontrol(const mvx::db::Database& rapor, bool formul, const QString& yeni, const QString& mevcut,
                    const QSet<QString>& secilenler) {
  const QString ad = yeni.trimmed();
  if (ad.isEmpty()) return QStringLiteral("İsim boş geçilemez!");
  const QString& tekrar = kTekrarliAd;
  // A name this import already gave to another formula (input) is taken, whatever it clashed with.
  for (const QString& s : secilenler)
    if (mvx::text::compareTr(s.trimmed(), ad) == 0) return tekrar;
  if (ad == mevcut.trimmed()) return {};
  const bool var = rapor.lookup(QStringLiteral("SELECT 1 FROM %1 WHERE txtAd = ?")
                                    .arg(formul ? QStringLiteral("TBLFORMULBASLIK") : QStringLiteral("TBLEKRANGIRIS")),
                                {ad})
                       .isValid();
  if (var) return tekrar;
  return {};
}

namespace {

QList<AktarilanDizayn> yukle(const mvx::db::Database& rapor, const QList<SecilenDizayn>& dizaynlar, const AdSorusu& sor,
                             const QDate& bugun);

// The attached exchange file fails SQLite's own check.
bool aktarimDosyasiBozuk(const mvx::db::Database& rapor) {
  try {
    return rapor.lookup(QStringLiteral("PRAGMA %1.quick_check(1)").arg(mvx::db::quoteIdentifier(kAktarimSemasi))).toString() !=
           QLatin1String("ok");
  } catch (const mvx::db::DbError&) {
    return true;
  }
}

}  // namespace

QList<AktarilanDizayn> DizaynlariYukle(const mvx::db::Database& rapor, const QList<SecilenDizayn>& dizaynlar,
                                       const QString& kaynakYol, const AdSorusu& sor, const QDate& bugun) {
  // The source is checked through its attachment, read once.
  DizaynDosyasiVarMi(kaynakYol);
  std::optional<mvx::db::AttachedDatabase> diger;
  DizaynDosyasiBagla(diger, rapor, kAktarimSemasi, kaynakYol, mvx::db::AttachMode::ReadOnly, kBozukAktarimDosyasi);
  DizaynSemasiDenetle(rapor, kAktarimSemasi, kaynakYol);
  try {
    return yukle(rapor, dizaynlar, sor, bugun);
  } catch (const mvx::db::DbError&) {
    // A damaged exchange file fails on the connection of Rapor.mdb: the file is named, not the
    // user's own design database (which the rolled-back unit of work left as it was).
    if (aktarimDosyasiBozuk(rapor))
      throw DizaynHatasi(QDir::toNativeSeparators(kaynakYol) + kBozukAktarimDosyasi, QStringLiteral("Bozuk Dosya"));
    throw;
  }
}

namespace {

QList<AktarilanDizayn> yukle(const mvx::db::Database& rapor, const QList<SecilenDizayn>& dizaynlar, const AdSorusu& sor,
                             const QDate& bugun) {
  QList<qint32> kaynakNolari;
  for (const SecilenDizayn& s : dizaynlar) kaynakNolari << s.no;
  QList<qint32> formuller, girisler;
  kullanilanlar(rapor, kAktarimSemasi, kaynakNolari, formuller, girisler);

  // What each source formula and input becomes, decided before anything is written.
  struct Plan {
    qint32 kaynak = 0, hedef = 0;
    QString ad;
    int tip = 0;     // formulas: bytSifirla; inputs: bytTip
    bool ekle = false;      // a new row in Rapor.mdb
    bool adDegistir = false;  // a standard one renamed
  };
  auto planla = [&](bool formul, const QList<qint32>& nolar) {
    const QString tablo = formul ? QStringLiteral("TBLFORMULBASLIK") : QStringLiteral("TBLEKRANGIRIS");
    const QString noSutunu = formul ? QStringLiteral("lngFormulNo") : QStringLiteral("lngSiraNo");
    const QString tipSutunu = formul ? QStringLiteral("bytSifirla") : QStringLiteral("bytTip");
    const QVariant enBuyuk = rapor.lookup(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %1 >= ?").arg(noSutunu, tablo), {kIlkKullaniciNo});
    qint32 sonraki = enBuyuk.isValid() && !enBuyuk.isNull() ? enBuyuk.toInt() + 1 : kIlkKullaniciNo;
    QList<Plan> planlar;
    QSet<QString> secilenler;
    for (qint32 s : nolar) {
      Cursor c = rapor.query(QStringLiteral("SELECT txtAd, %1 FROM %2 WHERE %3 = ?").arg(tipSutunu, mvx::db::qualifiedName(kAktarimSemasi, tablo), noSutunu),
                             {s});
      if (!c.next()) continue;  // named by a token, but not in the source
      Plan p;
      p.kaynak = s;
      p.ad = c.isNull(0) ? QString() : c.value(0).toString();
      p.tip = c.value(1).toInt();
      if (s <= kStandartSinir) {
        p.hedef = s;
        const bool var = rapor.lookup(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(tablo, noSutunu), {s}).isValid();
        p.ekle = !var;
        p.adDegistir = var;
        // A standard one keeps its number and takes the source's name, which no other formula
        // (input) of Rapor.mdb, nor one this import already named, may carry.
        const QString ad = p.ad.trimmed();
        bool baskasinda = !ad.isEmpty() && rapor.lookup(QStringLiteral("SELECT 1 FROM %1 WHERE txtAd = ? AND %2 <> ?").arg(tablo, noSutunu),
                                                        {ad, s})
                                               .isValid();
        for (const QString& a : std::as_const(secilenler))
          if (!ad.isEmpty() && mvx::text::compareTr(a.trimmed(), ad) == 0) baskasinda = true;
        if (baskasinda)
          throw DizaynHatasi(p.ad + QStringLiteral(": ") + kTekrarliAd, QStringLiteral("Tekrarlı Bilgi"));
        secilenler.insert(p.ad);
      } else {
        const QVariant mevcut = rapor.lookup(QStringLiteral("SELECT %1 FROM %2 WHERE txtAd = ?").arg(noSutunu, tablo), {p.ad});
        bool secildi = false;
        for (const QString& a : std::as_const(secilenler))
          if (mvx::text::compareTr(a, p.ad) == 0) secildi = true;
        if (mevcut.isValid() || secildi) {
          const QString cevap = sor ? sor(formul, p.ad, secilenler).trimmed() : p.ad;
          // The answer is checked as the rename dialog checks it: two formulas (inputs) of one
          // name are never written.
          if (const QString hata = IsimKontrol(rapor, formul, cevap, p.ad, secilenler); !hata.isEmpty())
            throw DizaynHatasi(p.ad + QStringLiteral(": ") + hata, QStringLiteral("Tekrarlı Bilgi"));
          if (cevap == p.ad.trimmed() && mevcut.isValid()) {
            p.hedef = mevcut.toInt();  // the existing one is overwritten
          } else {
            p.ad = cevap;
            p.hedef = sonraki++;
            p.ekle = true;
          }
        } else {
          p.hedef = sonraki++;
          p.ekle = true;
        }
        secilenler.insert(p.ad);
      }
      planlar << p;
    }
    return planlar;
  };
  const QList<Plan> formulPlani = planla(true, formuller);
  const QList<Plan> girisPlani = planla(false, girisler);
  QHash<qint32, qint32> formulMap, girisMap;
  for (const Plan& p : formulPlani) formulMap.insert(p.kaynak, p.hedef);
  for (const Plan& p : girisPlani) girisMap.insert(p.kaynak, p.hedef);

  QList<AktarilanDizayn> sonuc;
  mvx::db::UnitOfWork is(rapor);
  for (const Plan& p : girisPlani) {
    if (p.ekle)
      rapor.execute(QStringLiteral("INSERT INTO TBLEKRANGIRIS (lngSiraNo, txtAd, bytTip, txtDeger) VALUES (?, ?, ?, '')"),
                    {p.hedef, p.ad, p.tip});
    else if (p.adDegistir)
      rapor.execute(QStringLiteral("UPDATE TBLEKRANGIRIS SET txtAd = ?, bytTip = ? WHERE lngSiraNo = ?"), {p.ad, p.tip, p.hedef});
    else
      rapor.execute(QStringLiteral("UPDATE TBLEKRANGIRIS SET bytTip = ? WHERE lngSiraNo = ?"), {p.tip, p.hedef});
  }
  for (const Plan& p : formulPlani) {
    if (p.ekle)
      rapor.execute(QStringLiteral("INSERT INTO TBLFORMULBASLIK (lngFormulNo, txtAd, bytSifirla) VALUES (?, ?, ?)"), {p.hedef, p.ad, p.tip});
    else if (p.adDegistir)
      rapor.execute(QStringLiteral("UPDATE TBLFORMULBASLIK SET txtAd = ? WHERE lngFormulNo = ?"), {p.ad, p.hedef});
    rapor.execute(QStringLiteral("DELETE FROM TBLFORMULDETAY WHERE lngFormulNo = ?"), {p.hedef});
    for (Cursor c = rapor.query(QStringLiteral("SELECT lngSiraNo, bytTip, dblSahaNo FROM %1 WHERE lngFormulNo = ? ORDER BY lngSiraNo")
                                    .arg(nitelikli(kAktarimSemasi, "TBLFORMULDETAY")),
                                {p.kaynak});
         c.next();) {
      const int tip = c.value(1).toInt();
      double deger = c.value(2).toDouble();
      // A number of another formula or entry is mapped to its new number; one that names nothing
      // is kept as it stands (the formula holding it stays invalid, never cast into a number).
      const std::optional<qint32> no = clsFormulDetay{0, 0, tip, deger}.no();
      if (no && tip == FormulOgesiTipi) deger = formulMap.value(*no, *no);
      if (no && tip == EkranGirisiOgesi) deger = girisMap.value(*no, *no);
      rapor.execute(QStringLiteral("INSERT INTO TBLFORMULDETAY (lngFormulNo, lngSiraNo, bytTip, dblSahaNo) VALUES (?, ?, ?, ?)"),
                    {p.hedef, c.value(0).toInt(), tip, deger});
    }
  }
  const QList<qint32> yeniNolar = DizaynlariKopyala(rapor, kAktarimSemasi, QStringLiteral("main"), kaynakNolari, bugun);
  for (qsizetype i = 0; i < dizaynlar.size(); ++i) {
    const SecilenDizayn& s = dizaynlar[i];
    const qint32 n = yeniNolar[i];
    // The formula and input elements name their numbers in Rapor.mdb, each element once.
    for (Cursor c = rapor.query(QStringLiteral("SELECT lngDizaynSahaNo, bytTip, lngSahaNo FROM TBLSAHA WHERE lngDizaynNo = ? "
                                               "AND bytTip IN (5, 7)"),
                                {n});
         c.next();) {
      const QHash<qint32, qint32>& map = c.value(1).toInt() == Formul ? formulMap : girisMap;
      const qint32 eski = c.value(2).toInt();
      if (map.contains(eski) && map.value(eski) != eski)
        rapor.execute(QStringLiteral("UPDATE TBLSAHA SET lngSahaNo = ? WHERE lngDizaynNo = ? AND lngDizaynSahaNo = ?"),
                      {map.value(eski), n, c.value(0).toInt()});
    }
    sonuc << AktarilanDizayn{s.ad, n};
  }
  is.commit();
  return sonuc;
}

}  // namespace

QList<ListelenenDizayn> DizaynlariNumarayla(const mvx::db::Database& db) {
  QList<ListelenenDizayn> l;
  for (Cursor c = db.query(QStringLiteral("SELECT lngDizaynNo, txtDizaynAd, txtAciklama FROM TBLDIZAYN ORDER BY lngDizaynNo"));
       c.next();)
    l << ListelenenDizayn{c.value(0).toInt(), c.isNull(1) ? QString() : c.value(1).toString(),
                          c.isNull(2) ? QString() : c.value(2).toString()};
  return l;
}

QList<SilinenDizayn> SilinenDizaynlariListele(const QString& yol) {
  QList<SilinenDizayn> l;
  mvx::db::ScopedDatabase db(QStringLiteral("RaporMds"), yol, mvx::db::OpenMode::ReadOnly);
  for (Cursor c = db.db().query(QStringLiteral("SELECT lngDizaynNo, txtDizaynAd, txtAciklama, txtSilinmeTarihi FROM TBLDIZAYN "
                                               "ORDER BY lngDizaynNo"));
       c.next();) {
    const QString t = c.isNull(3) ? QString() : c.value(3).toString();
    l << SilinenDizayn{ListelenenDizayn{c.value(0).toInt(), c.isNull(1) ? QString() : c.value(1).toString(),
                                        c.isNull(2) ? QString() : c.value(2).toString()},
                       t.isEmpty() ? QString() : t.mid(6, 2) + u'/' + t.mid(4, 2) + u'/' + t.left(4)};
  }
  return l;
}

QList<ListelenenDizayn> DosyadakiDizaynlar(const QString& yol) {
  try {
    mvx::db::ScopedDatabase db(QStringLiteral("AktarimKaynagi"), yol, mvx::db::OpenMode::ReadOnly);
    if (DizaynVeritabaniMi(db.db())) return DizaynlariListele(db.db());
  } catch (const mvx::db::DbError&) {
    // a file that is no design database lists nothing
  }
  return {};
}

}  // namespace Dizayn
