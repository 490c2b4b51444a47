#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace crumb {

/// Product ids name what is on the tray and in orders: ingredients ("#bread"), products made of them in the order
/// they were put together ("#bread#cheese"), and cooked forms ("#egg.ready", "#pie#melon.ready#cream").

/// Whether `start` is the beginning of `product` up to one of its ingredients or cooked forms: "#pie" starts
/// "#pie#melon.ready", "#pie#melon" starts it too, "#egg" does not start "#egg_big". A product starts itself.
bool startsProduct(std::string_view start, std::string_view product);

/// A product id cut into its parts: each "#name" and each ".suffix" ("#egg", ".ready", "#mushroom").
std::vector<std::string_view> productParts(std::string_view product);

/// Whether the room can make the product: it is put together from left to right out of what the sources give
/// (`gives`, which may name compound ids, as a stack does) and the cooked forms that the cookers make (`cooks`,
/// by suffix: "ready").
bool canMake(std::string_view product, const std::function<bool(std::string_view)>& gives,
             const std::function<bool(std::string_view suffix)>& cooks);

} // namespace crumb
