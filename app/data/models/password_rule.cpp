/*
 * Copies, serialises and reads password-rule segments and the rule that orders them.
 * RuleSegment::fromJson requires only the type and fills each other field with the same default as
 * the struct's initialiser. PasswordRule's toJson and fromJson together keep a base word that is
 * not stored off the disk in both directions.
 */
#include "data/models/password_rule.h"

namespace quorin {

RuleSegment RuleSegment::copyWith(const RuleSegmentChanges& changes) const
{
    // The segment type is not among the changes, so a copy always keeps its type.
    RuleSegment copy = *this;
    copy.siteLen = changes.siteLen.value_or(siteLen);
    copy.siteUpper = changes.siteUpper.value_or(siteUpper);
    copy.digitMode = changes.digitMode.value_or(digitMode);
    copy.fixedDigits = changes.fixedDigits.value_or(fixedDigits);
    copy.symbol = changes.symbol.value_or(symbol);
    return copy;
}

Json RuleSegment::toJson() const
{
    Json json = Json::object();
    json["type"] = json::enumJson(type);
    json["siteLen"] = siteLen;
    json["siteUpper"] = siteUpper;
    json["digitMode"] = json::enumJson(digitMode);
    json["fixedDigits"] = json::toUtf8(fixedDigits);
    json["symbol"] = json::toUtf8(symbol);
    return json;
}

RuleSegment RuleSegment::fromJson(const Json& json)
{
    json::requireObject(json, "segment");
    RuleSegment segment;
    segment.type = json::requireEnum<SegmentType>(json, "type");
    // These defaults match the struct initialisers, so a segment saved with only its type reads
    // back equal to RuleSegment{type}.
    segment.siteLen = json::int32Or(json, "siteLen", 1);
    segment.siteUpper = json::boolOr(json, "siteUpper", false);
    segment.digitMode = json::enumOr(json, "digitMode", DigitMode::yy);
    segment.fixedDigits = json::stringOr(json, "fixedDigits", QString());
    segment.symbol = json::stringOr(json, "symbol", QStringLiteral("@"));
    return segment;
}

QList<RuleSegment> PasswordRule::defaultSegments()
{
    return {RuleSegment{SegmentType::base}, RuleSegment{SegmentType::digits},
            RuleSegment{SegmentType::special}, RuleSegment{SegmentType::site}};
}

bool PasswordRule::isDefined() const
{
    // With storeBase false an empty base is accepted, since the word is typed at each suggestion.
    return !segments.isEmpty() && (!storeBase || !base.isEmpty());
}

Json PasswordRule::toJson() const
{
    Json json = Json::object();
    Json list = Json::array();
    for (const RuleSegment& segment : segments)
        list.push_back(segment.toJson());
    json["segments"] = std::move(list);
    // A base word the user chose not to store never reaches the disk.
    json["base"] = storeBase ? json::toUtf8(base) : std::string();
    json["storeBase"] = storeBase;
    json["upperPos"] = json::enumJson(upperPos);
    json["minLength"] = minLength;
    json["enforceMix"] = enforceMix;
    return json;
}

PasswordRule PasswordRule::fromJson(const Json& json)
{
    json::requireObject(json, "passwordRule");
    PasswordRule rule;
    // A stored rule without segments has none (not the defaults).
    rule.segments = json::readList(json, "segments", &RuleSegment::fromJson);
    const QString base = json::stringOr(json, "base", QString());
    rule.storeBase = json::boolOr(json, "storeBase", true);
    // A word that is typed at each suggestion is not taken from the file either.
    rule.base = rule.storeBase ? base : QString();
    // Missing keys take the struct defaults: no upper-case position, minLength 8, enforceMix true.
    rule.upperPos = json::enumOr(json, "upperPos", CasePos::none);
    rule.minLength = json::int32Or(json, "minLength", 8);
    rule.enforceMix = json::boolOr(json, "enforceMix", true);
    return rule;
}

} // namespace quorin
